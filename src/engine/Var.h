// Var: the game's dynamic value, for open records that are saved whole, built
// with run-time keys or handed between scripts. A Var is null, bool, whole
// number, real, text, Array, Dict or Obj (a shared game object).
// Array and Dict are shared on assignment: copying a Var that holds one shares
// the same storage; duplicate() copies. Readers take a default and never throw.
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

// A shared, ordered list of Vars.
class Array {
public:
    Array();
    Array(std::initializer_list<Var> items);
    explicit Array(std::vector<Var> items);

    size_t size() const;
    bool empty() const { return size() == 0; }
    Var& operator[](size_t i);              // out of range: logs and gives a scratch null
    const Var& operator[](size_t i) const;  // out of range: null
    Var get(int64_t i, const Var& def) const;  // negative counts from the end, like the scripts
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

    bool same(const Array& o) const { return data_ == o.data_; }
    bool operator==(const Array& o) const;

private:
    std::shared_ptr<std::vector<Var>> data_;
};

// A shared dictionary that keeps insertion order. Keys are whole numbers,
// text or arrays; a real key with a whole value is the whole-number key.
class Dict {
public:
    struct Data;
    Dict();
    Dict(std::initializer_list<std::pair<Var, Var>> items);

    size_t size() const;
    bool empty() const { return size() == 0; }
    bool has(const Var& key) const;
    Var get(const Var& key, const Var& def) const;
    Var& operator[](const Var& key);        // inserts null when missing
    void set(const Var& key, Var v);
    bool erase(const Var& key);
    void clear();
    Array keys() const;
    Array values() const;
    void merge(const Dict& other, bool overwrite = true);
    Dict duplicate(bool deep = false) const;

    // Insertion-ordered entries.
    std::vector<std::pair<Var, Var>>& entries();
    const std::vector<std::pair<Var, Var>>& entries() const;
    std::vector<std::pair<Var, Var>>::iterator begin();
    std::vector<std::pair<Var, Var>>::iterator end();
    std::vector<std::pair<Var, Var>>::const_iterator begin() const;
    std::vector<std::pair<Var, Var>>::const_iterator end() const;

    bool same(const Dict& o) const { return data_ == o.data_; }
    bool operator==(const Dict& o) const;   // same keys and values, any order

private:
    std::shared_ptr<Data> data_;
};

class Var {
public:
    enum class Type : uint8_t { Null, Bool, Int, Real, Text, Array, Dict, Obj };

    Var() = default;
    Var(std::nullptr_t) {}
    Var(bool b) : type_(Type::Bool) { u_.b = b; }
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Var(T i) : type_(Type::Int) { u_.i = static_cast<int64_t>(i); }
    // Plain (unscoped) enumerations of ids are whole numbers.
    template <class E>
        requires(std::is_enum_v<E> && std::is_convertible_v<E, int>)
    Var(E e) : Var(static_cast<int64_t>(e)) {}
    Var(double d) : type_(Type::Real) { u_.d = d; }
    Var(float d) : Var(static_cast<double>(d)) {}
    Var(const char* s);
    Var(std::string s);
    Var(std::string_view s) : Var(std::string(s)) {}
    Var(Array a);
    Var(Dict d);
    Var(ObjPtr o);
    template <class T>
        requires std::derived_from<T, Object>
    Var(std::shared_ptr<T> o) : Var(std::static_pointer_cast<Object>(std::move(o))) {}
    // A raw pointer would silently turn into a bool.
    template <class T>
    Var(T*) = delete;

    Var(const Var& o);
    Var(Var&& o) noexcept;
    Var& operator=(const Var& o);
    Var& operator=(Var&& o) noexcept;
    ~Var();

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
    template <class T>
    std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(obj()); }

    // Truthiness as the scripts use it: null, false, 0, "", empty containers are false.
    bool truthy() const;
    explicit operator bool() const { return truthy(); }

    // Record access. On a null Var, operator[] makes it a new Dict first.
    Var& operator[](const Var& key);
    Var& operator[](const char* key) { return (*this)[Var(key)]; }
    // v[0] must index, not pick the text overload through a null pointer.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Var& operator[](T index) {
        return (*this)[Var(static_cast<int64_t>(index))];
    }
    Var get(const Var& key, const Var& def) const;  // Dict key, or Array index
    Var get(const Var& key) const;
    bool has(const Var& key) const;
    size_t size() const;  // elements, entries or code points; 0 otherwise

    // The text form the scripts print: 3, 2.5, 3 for a whole real, "[25, 26]", {"a": 1}.
    std::string str() const;

    Var duplicate(bool deep = false) const;

    // Equality by value; whole numbers and reals compare by value; containers by
    // contents; objects by identity.
    bool operator==(const Var& o) const;
    bool operator!=(const Var& o) const { return !(*this == o); }

    // A stable key for hashing and dictionary lookup (2 and 2.0 give the same).
    std::string key_form() const;

private:
    void release();
    void copy_from(const Var& o);

    Type type_ = Type::Null;
    union U {
        bool b;
        int64_t i;
        double d;
        std::string* s;
        Array* a;
        Dict* m;
        ObjPtr* o;
    } u_{};
};

// Scratch slot returned by failed writes; never read it.
Var& scratch_var();

}  // namespace eng
