#include "engine/Var.h"

#include <cmath>
#include <unordered_map>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <utf8.h>

#include "engine/Json.h"

namespace eng {

Var& scratch_var() {
    static Var scratch;
    scratch = Var();
    return scratch;
}

// ---------------------------------------------------------------- Array

Array::Array() : data_(std::make_shared<std::vector<Var>>()) {}
Array::Array(std::initializer_list<Var> items) : data_(std::make_shared<std::vector<Var>>(items)) {}
Array::Array(std::vector<Var> items) : data_(std::make_shared<std::vector<Var>>(std::move(items))) {}

size_t Array::size() const { return data_->size(); }

Var& Array::operator[](size_t i) {
    if (i >= data_->size()) {
        spdlog::warn("Array index {} out of range (size {})", i, data_->size());
        return scratch_var();
    }
    return (*data_)[i];
}

const Var& Array::operator[](size_t i) const {
    static const Var null;
    return i < data_->size() ? (*data_)[i] : null;
}

Var Array::get(int64_t i, const Var& def) const {
    int64_t n = static_cast<int64_t>(data_->size());
    if (i < 0) i += n;
    if (i < 0 || i >= n) return def;
    return (*data_)[static_cast<size_t>(i)];
}

void Array::push_back(Var v) { data_->push_back(std::move(v)); }
void Array::insert(size_t at, Var v) {
    if (at > data_->size()) at = data_->size();
    data_->insert(data_->begin() + static_cast<std::ptrdiff_t>(at), std::move(v));
}
void Array::erase(size_t at) {
    if (at < data_->size()) data_->erase(data_->begin() + static_cast<std::ptrdiff_t>(at));
}
void Array::resize(size_t n) { data_->resize(n); }
void Array::clear() { data_->clear(); }
Var Array::pop_back() {
    if (data_->empty()) return {};
    Var v = std::move(data_->back());
    data_->pop_back();
    return v;
}
Var Array::pop_front() {
    if (data_->empty()) return {};
    Var v = std::move(data_->front());
    data_->erase(data_->begin());
    return v;
}
int64_t Array::find(const Var& v) const {
    for (size_t i = 0; i < data_->size(); ++i)
        if ((*data_)[i] == v) return static_cast<int64_t>(i);
    return -1;
}
void Array::erase_value(const Var& v) {
    int64_t at = find(v);
    if (at >= 0) erase(static_cast<size_t>(at));
}
void Array::append_array(const Array& other) {
    std::vector<Var> copy = other.items();  // other may be this array
    data_->insert(data_->end(), copy.begin(), copy.end());
}
Array Array::duplicate(bool deep) const {
    std::vector<Var> out;
    out.reserve(data_->size());
    for (const Var& v : *data_) out.push_back(deep ? v.duplicate(true) : v);
    return Array(std::move(out));
}
std::vector<Var>& Array::items() { return *data_; }
const std::vector<Var>& Array::items() const { return *data_; }
std::vector<Var>::iterator Array::begin() { return data_->begin(); }
std::vector<Var>::iterator Array::end() { return data_->end(); }
std::vector<Var>::const_iterator Array::begin() const { return data_->begin(); }
std::vector<Var>::const_iterator Array::end() const { return data_->end(); }
bool Array::operator==(const Array& o) const {
    if (data_ == o.data_) return true;
    return *data_ == *o.data_;
}

// ---------------------------------------------------------------- Dict

struct Dict::Data {
    std::vector<std::pair<Var, Var>> entries;
    std::unordered_map<std::string, size_t> index;

    void reindex_from(size_t from) {
        for (size_t i = from; i < entries.size(); ++i) index[entries[i].first.key_form()] = i;
    }
};

namespace {
// Real keys with a whole value become whole-number keys, so 2 and 2.0 are one key.
Var normal_key(const Var& key) {
    if (key.is_real()) {
        double d = key.f();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return Var(static_cast<int64_t>(d));
    }
    return key;
}
}  // namespace

Dict::Dict() : data_(std::make_shared<Data>()) {}
Dict::Dict(std::initializer_list<std::pair<Var, Var>> items) : Dict() {
    for (const auto& [k, v] : items) set(k, v);
}
size_t Dict::size() const { return data_->entries.size(); }
bool Dict::has(const Var& key) const { return data_->index.count(key.key_form()) > 0; }
Var Dict::get(const Var& key, const Var& def) const {
    auto it = data_->index.find(key.key_form());
    return it == data_->index.end() ? def : data_->entries[it->second].second;
}
Var& Dict::operator[](const Var& key) {
    std::string k = key.key_form();
    auto it = data_->index.find(k);
    if (it != data_->index.end()) return data_->entries[it->second].second;
    data_->entries.emplace_back(normal_key(key), Var());
    data_->index.emplace(std::move(k), data_->entries.size() - 1);
    return data_->entries.back().second;
}
void Dict::set(const Var& key, Var v) { (*this)[key] = std::move(v); }
bool Dict::erase(const Var& key) {
    auto it = data_->index.find(key.key_form());
    if (it == data_->index.end()) return false;
    size_t at = it->second;
    data_->index.erase(it);
    data_->entries.erase(data_->entries.begin() + static_cast<std::ptrdiff_t>(at));
    data_->reindex_from(at);
    return true;
}
void Dict::clear() {
    data_->entries.clear();
    data_->index.clear();
}
Array Dict::keys() const {
    Array out;
    for (const auto& e : data_->entries) out.push_back(e.first);
    return out;
}
Array Dict::values() const {
    Array out;
    for (const auto& e : data_->entries) out.push_back(e.second);
    return out;
}
void Dict::merge(const Dict& other, bool overwrite) {
    auto copy = other.entries();
    for (const auto& [k, v] : copy)
        if (overwrite || !has(k)) set(k, v);
}
Dict Dict::duplicate(bool deep) const {
    // Copy the entries and the index as they are: re-inserting would rebuild every key form.
    Dict out;
    out.data_->entries = data_->entries;
    out.data_->index = data_->index;
    if (deep)
        for (auto& e : out.data_->entries) e.second = e.second.duplicate(true);
    return out;
}
std::vector<std::pair<Var, Var>>& Dict::entries() { return data_->entries; }
const std::vector<std::pair<Var, Var>>& Dict::entries() const { return data_->entries; }
std::vector<std::pair<Var, Var>>::iterator Dict::begin() { return data_->entries.begin(); }
std::vector<std::pair<Var, Var>>::iterator Dict::end() { return data_->entries.end(); }
std::vector<std::pair<Var, Var>>::const_iterator Dict::begin() const { return data_->entries.begin(); }
std::vector<std::pair<Var, Var>>::const_iterator Dict::end() const { return data_->entries.end(); }
bool Dict::operator==(const Dict& o) const {
    if (data_ == o.data_) return true;
    if (size() != o.size()) return false;
    for (const auto& [k, v] : data_->entries) {
        auto it = o.data_->index.find(k.key_form());
        if (it == o.data_->index.end() || !(o.data_->entries[it->second].second == v)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- Var

Var::Var(const char* s) : type_(Type::Text) { u_.s = new std::string(s ? s : ""); }
Var::Var(std::string s) : type_(Type::Text) { u_.s = new std::string(std::move(s)); }
Var::Var(Array a) : type_(Type::Array) { u_.a = new Array(std::move(a)); }
Var::Var(Dict d) : type_(Type::Dict) { u_.m = new Dict(std::move(d)); }
Var::Var(ObjPtr o) {
    if (o) {
        type_ = Type::Obj;
        u_.o = new ObjPtr(std::move(o));
    }
}

void Var::release() {
    switch (type_) {
        case Type::Text: delete u_.s; break;
        case Type::Array: delete u_.a; break;
        case Type::Dict: delete u_.m; break;
        case Type::Obj: delete u_.o; break;
        default: break;
    }
    type_ = Type::Null;
    u_.i = 0;
}

void Var::copy_from(const Var& o) {
    type_ = o.type_;
    switch (o.type_) {
        case Type::Text: u_.s = new std::string(*o.u_.s); break;
        case Type::Array: u_.a = new Array(*o.u_.a); break;
        case Type::Dict: u_.m = new Dict(*o.u_.m); break;
        case Type::Obj: u_.o = new ObjPtr(*o.u_.o); break;
        default: u_ = o.u_; break;
    }
}

Var::Var(const Var& o) { copy_from(o); }
Var::Var(Var&& o) noexcept : type_(o.type_), u_(o.u_) {
    o.type_ = Type::Null;
    o.u_.i = 0;
}
Var& Var::operator=(const Var& o) {
    if (this != &o) {
        Var tmp(o);  // o may live inside this value
        *this = std::move(tmp);
    }
    return *this;
}
Var& Var::operator=(Var&& o) noexcept {
    if (this != &o) {
        Type t = o.type_;
        U u = o.u_;
        o.type_ = Type::Null;
        o.u_.i = 0;
        release();
        type_ = t;
        u_ = u;
    }
    return *this;
}
Var::~Var() { release(); }

bool Var::b(bool def) const {
    switch (type_) {
        case Type::Bool: return u_.b;
        case Type::Int: return u_.i != 0;
        case Type::Real: return u_.d != 0.0;
        default: return def;
    }
}
int64_t Var::i(int64_t def) const {
    switch (type_) {
        case Type::Int: return u_.i;
        case Type::Real:
            if (!std::isfinite(u_.d) || std::fabs(u_.d) >= 9.2e18) return def;
            return static_cast<int64_t>(u_.d);
        case Type::Bool: return u_.b ? 1 : 0;
        default: return def;
    }
}
double Var::f(double def) const {
    switch (type_) {
        case Type::Int: return static_cast<double>(u_.i);
        case Type::Real: return u_.d;
        case Type::Bool: return u_.b ? 1.0 : 0.0;
        default: return def;
    }
}
std::string Var::s(std::string def) const { return type_ == Type::Text ? *u_.s : def; }
const std::string& Var::text_ref() const {
    static const std::string empty;
    return type_ == Type::Text ? *u_.s : empty;
}
Array Var::arr() const { return type_ == Type::Array ? *u_.a : Array(); }
Dict Var::dict() const { return type_ == Type::Dict ? *u_.m : Dict(); }
ObjPtr Var::obj() const { return type_ == Type::Obj ? *u_.o : nullptr; }

bool Var::truthy() const {
    switch (type_) {
        case Type::Null: return false;
        case Type::Bool: return u_.b;
        case Type::Int: return u_.i != 0;
        case Type::Real: return u_.d != 0.0;
        case Type::Text: return !u_.s->empty();
        case Type::Array: return !u_.a->empty();
        case Type::Dict: return !u_.m->empty();
        case Type::Obj: return static_cast<bool>(*u_.o);
    }
    return false;
}

Var& Var::operator[](const Var& key) {
    if (type_ == Type::Null) *this = Dict();
    if (type_ == Type::Dict) return (*u_.m)[key];
    if (type_ == Type::Array && key.is_number()) {
        int64_t i = key.i();
        if (i < 0) i += static_cast<int64_t>(u_.a->size());
        if (i >= 0) return (*u_.a)[static_cast<size_t>(i)];
    }
    spdlog::warn("cannot index a {} value with {}", str().substr(0, 40), key.str());
    return scratch_var();
}

Var Var::get(const Var& key, const Var& def) const {
    if (type_ == Type::Dict) return u_.m->get(key, def);
    if (type_ == Type::Array && key.is_number()) return u_.a->get(key.i(), def);
    return def;
}

Var Var::get(const Var& key) const { return get(key, Var()); }

bool Var::has(const Var& key) const {
    if (type_ == Type::Dict) return u_.m->has(key);
    if (type_ == Type::Array) return u_.a->has(key);
    if (type_ == Type::Text && key.is_text()) return u_.s->find(*key.u_.s) != std::string::npos;
    return false;
}

size_t Var::size() const {
    switch (type_) {
        case Type::Array: return u_.a->size();
        case Type::Dict: return u_.m->size();
        case Type::Text: {
            const std::string& s = *u_.s;
            return utf8::is_valid(s.begin(), s.end()) ? utf8::distance(s.begin(), s.end()) : s.size();
        }
        default: return 0;
    }
}

std::string Var::str() const {
    switch (type_) {
        case Type::Null: return "<null>";
        case Type::Bool: return u_.b ? "true" : "false";
        case Type::Int: return std::to_string(u_.i);
        case Type::Real: return format_real(u_.d);
        case Type::Text: return *u_.s;
        case Type::Array: {
            std::string out = "[";
            bool first = true;
            for (const Var& v : *u_.a) {
                if (!first) out += ", ";
                first = false;
                out += v.is_text() ? "\"" + *v.u_.s + "\"" : v.str();
            }
            return out + "]";
        }
        case Type::Dict: {
            std::string out = "{";
            bool first = true;
            for (const auto& [k, v] : *u_.m) {
                if (!first) out += ", ";
                first = false;
                out += k.is_text() ? "\"" + *k.u_.s + "\"" : k.str();
                out += ": ";
                out += v.is_text() ? "\"" + *v.u_.s + "\"" : v.str();
            }
            return out + "}";
        }
        case Type::Obj: return fmt::format("<{}>", (*u_.o)->type_name());
    }
    return {};
}

Var Var::duplicate(bool deep) const {
    if (type_ == Type::Array) return Var(u_.a->duplicate(deep));
    if (type_ == Type::Dict) return Var(u_.m->duplicate(deep));
    return *this;
}

bool Var::operator==(const Var& o) const {
    if (is_number() && o.is_number()) {
        if (type_ == Type::Int && o.type_ == Type::Int) return u_.i == o.u_.i;
        return f() == o.f();
    }
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return u_.b == o.u_.b;
        case Type::Text: return *u_.s == *o.u_.s;
        case Type::Array: return *u_.a == *o.u_.a;
        case Type::Dict: return *u_.m == *o.u_.m;
        case Type::Obj: return *u_.o == *o.u_.o;
        default: return false;
    }
}

std::string Var::key_form() const {
    switch (type_) {
        case Type::Null: return "n";
        case Type::Bool: return u_.b ? "b1" : "b0";
        // Appended rather than "i" + text: g++ 12 at -O3 warns wrongly on the latter.
        case Type::Int: return std::string(1, 'i').append(std::to_string(u_.i));
        case Type::Real: {
            Var k = normal_key(*this);
            if (k.is_int()) return k.key_form();
            return std::string(1, 'r').append(format_real(u_.d));
        }
        case Type::Text: return "s" + *u_.s;
        case Type::Array: {
            std::string out = "a[";
            for (const Var& v : *u_.a) out += v.key_form() + ",";
            return out + "]";
        }
        case Type::Dict: return fmt::format("d{}", static_cast<const void*>(u_.m));
        case Type::Obj: return fmt::format("o{}", static_cast<const void*>(u_.o->get()));
    }
    return {};
}

}  // namespace eng
