// Var: the game's dynamic value, for open records that are saved whole, built
// with run-time keys or handed between scripts. A Var is null, bool, whole
// number, real, text, Array, Dict or Obj (a shared game object).
// Array and Dict are shared on assignment: copying a Var that holds one shares
// the same storage; duplicate() copies. Readers take a default and never throw.
//
// How it is stored: a type tag and one word. Text, arrays, dictionaries and
// objects live in reference-counted blocks that copies share (texts cannot be
// changed through a Var, so sharing them is invisible). Text keys of a Dict are
// interned once when inserted; a small Dict is a flat list searched in order and
// gets a hash index only once it grows past a handful of entries. find()/at()
// borrow a value without copying it.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Var;

// Base of the game objects a Var can hold (items, heroes). Deep copies never copy them.
class Object {
public:
    virtual ~Object() = default;
    virtual std::string type_name() const { return "Object"; }
};
using ObjPtr = std::shared_ptr<Object>;

struct VarAccess;  // the payload, for the storage code in Var.cpp
namespace var_detail {
struct TextRep;
struct ArrayRep;
struct DictRep;
struct ObjRep;
}  // namespace var_detail

// A shared, ordered list of Vars. Its storage is made on first need, so an empty
// list that is never filled nor shared costs nothing.
class Array {
public:
    Array() = default;
    Array(std::initializer_list<Var> items);
    explicit Array(std::vector<Var> items);
    Array(const Array& o);
    Array(Array&& o) noexcept : rep_(o.rep_) { o.rep_ = nullptr; }
    Array& operator=(const Array& o);
    Array& operator=(Array&& o) noexcept;
    ~Array();

    size_t size() const;
    bool empty() const { return size() == 0; }
    Var& operator[](size_t i);              // out of range: logs and gives a scratch null
    const Var& operator[](size_t i) const;  // out of range: null
    Var get(int64_t i, const Var& def) const;  // negative counts from the end, like the scripts
    const Var* find_at(int64_t i) const;       // the same, borrowed; null when out of range
    void push_back(Var v);
    void insert(size_t at, Var v);
    void erase(size_t at);
    void resize(size_t n);                  // new slots are null
    void clear();
    Var pop_back();                         // null when empty
    Var pop_front();
    int64_t find(const Var& v) const;       // -1 when absent
    bool has(const Var& v) const { return find(v) >= 0; }
    void erase_value(const Var& v);         // first equal entry
    void append_array(const Array& other);
    Array duplicate(bool deep = false) const;

    std::vector<Var>& items();
    const std::vector<Var>& items() const;
    std::vector<Var>::iterator begin();
    std::vector<Var>::iterator end();
    std::vector<Var>::const_iterator begin() const;
    std::vector<Var>::const_iterator end() const;

    bool same(const Array& o) const { return own() == o.own(); }
    bool operator==(const Array& o) const;

private:
    friend class Var;
    friend struct VarAccess;
    var_detail::ArrayRep* own() const;
    Array dup(bool deep, int depth) const;
    mutable var_detail::ArrayRep* rep_ = nullptr;
};

// A shared dictionary that keeps insertion order. Keys are whole numbers,
// text or arrays; a real key with a whole value is the whole-number key.
// Like Array, its storage is made on first need.
class Dict {
public:
    Dict() = default;
    Dict(std::initializer_list<std::pair<Var, Var>> items);
    Dict(const Dict& o);
    Dict(Dict&& o) noexcept : rep_(o.rep_) { o.rep_ = nullptr; }
    Dict& operator=(const Dict& o);
    Dict& operator=(Dict&& o) noexcept;
    ~Dict();

    size_t size() const;
    bool empty() const { return size() == 0; }
    bool has(const Var& key) const;
    bool has(const char* key) const;
    bool has(const std::string& key) const { return has(key.c_str()); }
    Var get(const Var& key, const Var& def) const;
    Var get(const char* key, const Var& def) const;
    Var get(const std::string& key, const Var& def) const;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var get(T key, const Var& def) const;
    // Borrowed reads: null (find) or a null value (at) when the key is absent.
    const Var* find(const Var& key) const;
    const Var* find(const char* key) const;
    Var* find(const Var& key);
    Var* find(const char* key);
    const Var& at(const Var& key) const;
    const Var& at(const char* key) const;
    Var& operator[](const Var& key);        // inserts null when missing
    Var& operator[](const char* key);
    Var& operator[](const std::string& key) { return (*this)[key.c_str()]; }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var& operator[](T key);
    void set(const Var& key, Var v);
    void set(const char* key, Var v);
    void set(const std::string& key, Var v);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    void set(T key, Var v);
    bool erase(const Var& key);
    void clear();
    Array keys() const;
    Array values() const;
    void merge(const Dict& other, bool overwrite = true);
    Dict duplicate(bool deep = false) const;

    // Insertion-ordered entries. Change values through them, never keys.
    std::vector<std::pair<Var, Var>>& entries();
    const std::vector<std::pair<Var, Var>>& entries() const;
    std::vector<std::pair<Var, Var>>::iterator begin();
    std::vector<std::pair<Var, Var>>::iterator end();
    std::vector<std::pair<Var, Var>>::const_iterator begin() const;
    std::vector<std::pair<Var, Var>>::const_iterator end() const;

    bool same(const Dict& o) const { return own() == o.own(); }
    bool operator==(const Dict& o) const;   // same keys and values, any order

private:
    friend class Var;
    friend struct VarAccess;
    var_detail::DictRep* own() const;
    Dict dup(bool deep, int depth) const;
    mutable var_detail::DictRep* rep_ = nullptr;
};

class Var {
public:
    enum class Type : uint8_t { Null, Bool, Int, Real, Text, Array, Dict, Obj };

    Var() : type_(Type::Null) { u_.i = 0; }
    Var(std::nullptr_t) : Var() {}
    Var(bool b) : type_(Type::Bool) {
        u_.i = 0;
        u_.b = b;
    }
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Var(T i) : type_(Type::Int) {
        u_.i = static_cast<int64_t>(i);
    }
    // Plain (unscoped) enumerations of ids are whole numbers.
    template <class E>
        requires(std::is_enum_v<E> && std::is_convertible_v<E, int>)
    Var(E e) : Var(static_cast<int64_t>(e)) {}
    Var(double d) : type_(Type::Real) { u_.d = d; }
    Var(float d) : Var(static_cast<double>(d)) {}
    Var(const char* s);
    Var(std::string s);
    Var(std::string_view s);
    Var(Array a);
    Var(Dict d);
    Var(ObjPtr o);
    template <class T>
        requires std::derived_from<T, Object>
    Var(std::shared_ptr<T> o) : Var(std::static_pointer_cast<Object>(std::move(o))) {}
    // A raw pointer would silently turn into a bool.
    template <class T>
    Var(T*) = delete;

    Var(const Var& o) : type_(o.type_) { copy_payload(o); }
    Var(Var&& o) noexcept : type_(o.type_), u_(o.u_) {
        o.type_ = Type::Null;
        o.u_.i = 0;
    }
    Var& operator=(const Var& o);
    Var& operator=(Var&& o) noexcept;
    ~Var() {
        if (type_ >= Type::Text) release();
    }

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::Null; }
    bool is_bool() const { return type_ == Type::Bool; }
    bool is_int() const { return type_ == Type::Int; }
    bool is_real() const { return type_ == Type::Real; }
    bool is_number() const { return type_ == Type::Int || type_ == Type::Real; }
    bool is_text() const { return type_ == Type::Text; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_dict() const { return type_ == Type::Dict; }
    bool is_obj() const { return type_ == Type::Obj; }

    // Typed reads: the wrong type gives the default. Numbers convert between
    // whole and real (a real is truncated toward zero); bools count as 0 and 1.
    bool b(bool def = false) const;
    int64_t i(int64_t def = 0) const;
    int ii(int def = 0) const { return static_cast<int>(i(def)); }
    double f(double def = 0.0) const;
    std::string s(std::string def = {}) const;   // text only; see str() for any value
    const std::string& text_ref() const;          // empty when not text
    Array arr() const;   // not an array: a new empty one
    Dict dict() const;   // not a dictionary: a new empty one
    ObjPtr obj() const;
    Object* obj_ptr() const;  // borrowed; null when not an object
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(obj());
    }

    // Truthiness as the scripts use it: null, false, 0, "", empty containers are false.
    bool truthy() const;
    explicit operator bool() const { return truthy(); }

    // Record access. On a null Var, operator[] makes it a new Dict first.
    Var& operator[](const Var& key);
    Var& operator[](const char* key);
    Var& operator[](const std::string& key) { return (*this)[key.c_str()]; }
    // v[0] must index, not pick the text overload through a null pointer.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var& operator[](T index) {
        return (*this)[Var(static_cast<int64_t>(index))];
    }
    Var get(const Var& key, const Var& def) const;  // Dict key, or Array index
    Var get(const Var& key) const;
    Var get(const char* key, const Var& def) const;
    Var get(const char* key) const;
    Var get(const std::string& key, const Var& def) const { return get(key.c_str(), def); }
    Var get(const std::string& key) const { return get(key.c_str()); }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var get(T key, const Var& def) const {
        return get(Var(static_cast<int64_t>(key)), def);
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var get(T key) const {
        return get(Var(static_cast<int64_t>(key)));
    }
    // Borrowed reads of a Dict key or Array index: null / a null value when absent.
    const Var* find(const Var& key) const;
    const Var* find(const char* key) const;
    const Var& at(const Var& key) const;
    const Var& at(const char* key) const;
    bool has(const Var& key) const;
    bool has(const char* key) const;
    bool has(const std::string& key) const { return has(key.c_str()); }
    size_t size() const;  // elements, entries or code points; 0 otherwise

    // The text form the scripts print: 3, 2.5, 3 for a whole real, "[25, 26]", {"a": 1}.
    std::string str() const;

    Var duplicate(bool deep = false) const;

    // Freezing marks a value that caches read or hand to many readers: this
    // container and every container inside it (objects are not entered). Readers
    // use it as they use any value; a writer must copy it first. Adding, setting or
    // removing an entry of a frozen container makes every cache rebuild. A table
    // (a catalogue row) may still be changed so, and a writable reference into one
    // (operator[]) counts as a change; a value a cache handed out may not be
    // changed: that is logged and stops the run under GAME_CHECK_SHARED (the tests
    // run so).
    enum class Freeze : uint8_t { table = 1, handed_out = 2 };
    void freeze(bool deep = true, Freeze how = Freeze::handed_out);  // not deep: this container alone
    bool frozen() const;
    // A cache whose own references (持有) are the only ones to a container it froze
    // may take it back to change it in place: the container itself is no longer
    // frozen; what it holds stays frozen. False, and nothing changes, while anyone
    // else shares it.
    bool take_back(size_t 持有);
    // Whether both hold the very same text, container or object.
    bool same(const Var& o) const;

    // Exactly the same: the same type (2 is not 2.0), texts, entries in the same
    // order with identical values; objects the same object.
    bool identical(const Var& o) const;
    // For two dictionaries with the same keys in the same order, the places of the
    // entries whose values are not identical (in `differ`, emptied first): true.
    // False when either is no dictionary or their sizes or keys differ. What a cache
    // compares its copy of a record with, entry by entry, on every read.
    bool differing_entries(const Var& o, std::vector<size_t>& differ) const;

    // Equality by value; whole numbers and reals compare by value; containers by
    // contents; objects by identity.
    bool operator==(const Var& o) const;
    bool operator!=(const Var& o) const { return !(*this == o); }

    // A stable key for hashing and dictionary lookup (2 and 2.0 give the same).
    std::string key_form() const;

private:
    friend class Array;
    friend class Dict;
    friend struct VarAccess;
    void copy_payload(const Var& o);
    void release();
    Var dup(bool deep, int depth) const;
    void freeze_at(int depth, uint8_t how);
    bool identical_at(const Var& o, int depth) const;
    static int leaf_identical(const Var& a, const Var& b);

    Type type_;
    union U {
        bool b;
        int64_t i;
        double d;
        var_detail::TextRep* s;
        var_detail::ArrayRep* a;
        var_detail::DictRep* m;
        var_detail::ObjRep* o;
    } u_;
};

// Writes to frozen values so far (caches compare it to know they must rebuild).
uint64_t frozen_writes();
// Whether the shared-value checks are on (GAME_CHECK_SHARED): caches then verify
// that nobody changed what they handed out, and a change stops the run.
bool shared_checks();
// Reports a cached value found changed under the checks, and stops the run.
[[noreturn]] void shared_value_changed(const char* what);

// Scratch slot returned by failed writes; never read it.
Var& scratch_var();
// The null a borrowed read gives for an absent key.
const Var& null_var();

inline Var Dict::get(const std::string& key, const Var& def) const { return get(key.c_str(), def); }
inline void Dict::set(const std::string& key, Var v) { set(key.c_str(), std::move(v)); }
template <std::integral T>
    requires(!std::same_as<T, bool>)
Var Dict::get(T key, const Var& def) const {
    return get(Var(static_cast<int64_t>(key)), def);
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
Var& Dict::operator[](T key) {
    return (*this)[Var(static_cast<int64_t>(key))];
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
void Dict::set(T key, Var v) {
    set(Var(static_cast<int64_t>(key)), std::move(v));
}

}  // namespace eng
