/*
 * Implements a dynamically typed value whose texts, arrays, dictionaries and objects live in
 * reference-counted heap blocks. Copying a value or container shares its block, so a change made
 * through one copy is seen through the others until duplicate makes a separate one. Text keys
 * become symbols, one block per text, and a lookup goes from the key to its symbol and then to an
 * entry by identity, through a linear scan in small dictionaries and a hash index in larger ones.
 * Containers can be frozen: mutators report to written before changing anything, and writable
 * element access reports to reached, which together drive the global count read by frozen_writes.
 * Misses yield null_var for reading or the shared scratch_var for writing.
 */
#include "engine/Var.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <utf8.h>

#include "engine/Json.h"

namespace eng {

// ---------------------------------------------------------------- storage blocks

namespace var_detail {

// The game runs on one thread, so the counts are plain integers.
struct TextRep {
    // A new block starts with the reference of whoever made it, so the maker must store the
    // pointer or hand it on without adding one.
    uint32_t refs = 1;
    bool symbol = false;  // in the key table; many dictionaries share it
    // The hash is worked out on first use and then kept, so str must not change once it has been
    // hashed or entered in the key table.
    mutable bool hashed = false;
    mutable uint64_t hash = 0;
    std::string str;
    explicit TextRep(std::string s) : str(std::move(s)) {}
    uint64_t get_hash() const;
};

// The Array constructors fill this by position as {refs, frozen, items}, so the order of the
// fields matters.
struct ArrayRep {
    uint32_t refs = 1;
    uint8_t frozen = 0;  // a Freeze: a value many readers share; see Var::freeze
    std::vector<Var> items;
};

// Counts the values that share this block; the object itself is kept alive by p, and two blocks
// may point at the same object.
struct ObjRep {
    uint32_t refs = 1;
    ObjPtr p;
};

// Entries in insertion order. Past kIndexFrom entries a hash index joins them:
// the key hash of every entry and an open-addressed table of positions + 1.
struct DictRep {
    // The ninth entry builds the index. Erasing back below the limit keeps it; clear() drops it.
    static constexpr size_t kIndexFrom = 8;
    uint32_t refs = 1;
    uint8_t frozen = 0;
    std::vector<std::pair<Var, Var>> entries;
    // Runs parallel to entries while the dictionary is indexed and is empty otherwise.
    std::vector<uint64_t> hashes;
    // Its length is a power of two, so a mask can replace a division, and it stays at most half
    // full. Zero marks a free slot, which is why positions are stored plus one.
    std::vector<uint32_t> slots;

    static constexpr size_t npos = static_cast<size_t>(-1);
    bool indexed() const { return !slots.empty(); }
    // The hash is read only when the dictionary is indexed; callers may pass 0 otherwise.
    size_t find(const Var& key, uint64_t h) const;
    size_t find_symbol(const TextRep* sym) const;
    Var& insert(Var key, uint64_t h);
    void erase_at(size_t at);
    void clear();
    void rebuild_slots(size_t capacity);
    void place(size_t entry);
};

namespace {

// Both the cached hash of a block and the hash of a plain string_view come from here. They must
// agree, or a text looked up in the key table would miss its symbol.
uint64_t hash_text(std::string_view s) { return std::hash<std::string_view>{}(s); }

// Spreads the input over the whole word. Dictionary slots are picked by the low bits, and aligned
// addresses, for instance, have zeros there. The steps are all reversible, so two different inputs
// give two different results.
uint64_t mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// The key table. Never destroyed: dictionaries in static storage may let go of
// their keys after it would have been.
struct SymHash {
    using is_transparent = void;
    // Uses the hash kept in the block, so growing the table does not read the texts again.
    size_t operator()(const TextRep* r) const { return r->get_hash(); }
    size_t operator()(std::string_view s) const { return hash_text(s); }
};
struct SymEq {
    using is_transparent = void;
    bool operator()(const TextRep* a, const TextRep* b) const { return a == b || a->str == b->str; }
    bool operator()(std::string_view a, const TextRep* b) const { return a == b->str; }
    bool operator()(const TextRep* a, std::string_view b) const { return a->str == b; }
};
// Holds plain pointers and owns no reference: a symbol stays listed for as long as something else
// counts it, and release_text takes it out.
std::unordered_set<TextRep*, SymHash, SymEq>& symbols() {
    static auto* table = new std::unordered_set<TextRep*, SymHash, SymEq>();
    return *table;
}

// "" is made so often (defaults, cleared names) that it is one block nobody frees.
TextRep* empty_text() {
    static TextRep* e = [] {
        auto* r = new TextRep(std::string());
        // Starting this high keeps balanced adds and releases from bringing the count to zero,
        // while leaving room above for the values that use the block.
        r->refs = 1u << 30;
        return r;
    }();
    return e;
}

// Gives the caller one reference, whether the block is new or the common empty one.
TextRep* new_text(std::string s) {
    if (s.empty()) {
        TextRep* e = empty_text();
        ++e->refs;
        return e;
    }
    return new TextRep(std::move(s));
}

void release_text(TextRep* r) {
    if (--r->refs != 0) return;
    // The symbol must leave the table before the delete, since erasing it reads the hash and may
    // compare the text.
    if (r->symbol) symbols().erase(r);
    delete r;
}

// The symbol for a text, made from `r` itself when the text has none yet.
TextRep* intern(TextRep* r) {
    // Each path returns one new reference for the caller and leaves the caller's hold on r as it
    // was. The result can be another block than r when the text already has a symbol.
    if (r->symbol) {
        ++r->refs;
        return r;
    }
    auto& t = symbols();
    auto it = t.find(std::string_view(r->str));
    if (it != t.end()) {
        ++(*it)->refs;
        return *it;
    }
    // The block turns into the symbol in place, without a copy, so values already holding it can
    // from now on be looked up by identity too.
    r->symbol = true;
    t.insert(r);
    ++r->refs;
    return r;
}

TextRep* intern(std::string_view s) {
    auto& t = symbols();
    auto it = t.find(s);
    if (it != t.end()) {
        ++(*it)->refs;
        return *it;
    }
    // The count of 1 belongs to the caller; entering the block in the table adds nothing.
    auto* r = new TextRep(std::string(s));
    r->symbol = true;
    t.insert(r);
    return r;
}

// Keys in the code are mostly literals, asked for again and again at the same
// address: a small table by address remembers their symbols, so a lookup with
// one hashes nothing. Only keys in the program's read-only image are remembered:
// the text at such an address never changes, so a hit needs no comparison, and
// keys in buffers (a std::string, a stack array) that are reused for other text
// never push the literals out. Each entry holds a reference to its symbol.
struct KeyCacheEntry {
    const char* at = nullptr;
    TextRep* sym = nullptr;
};
// One entry per slot: a new literal that falls on a used slot replaces what was there.
KeyCacheEntry key_cache[2048];

}  // namespace
}  // namespace var_detail
}  // namespace eng

// From the linker: the image's start, and the start of its writable data, which
// follows the code, the literals and the data that is read-only once relocated.
extern "C" const char __executable_start[];
extern "C" const char __data_start[];

namespace eng {
namespace var_detail {
namespace {

bool in_read_only_image(const char* key) {
    // Compared as integers, because ordering pointers into unrelated objects is not defined by the
    // language.
    const auto a = reinterpret_cast<uintptr_t>(key);
    return a >= reinterpret_cast<uintptr_t>(__executable_start) && a < reinterpret_cast<uintptr_t>(__data_start);
}

// The symbol of a text key; null when no dictionary has such a key and !make.
// Borrowed: the caller adds a reference to keep it.
TextRep* symbol_of(const char* key, bool make) {
    const auto a = reinterpret_cast<uintptr_t>(key);
    // Folds higher address bits into the slot number. Address 0x4010 gives 2050 ^ 1 = 2051, and
    // the mask leaves slot 3. The key must not be null: an unused entry holds a null address and
    // would count as a hit, so callers deal with null first.
    KeyCacheEntry& c = key_cache[((a >> 3) ^ (a >> 14)) & 2047];
    if (c.at == key) return c.sym;
    const std::string_view k(key);
    auto& t = symbols();
    TextRep* sym = nullptr;
    if (auto it = t.find(k); it != t.end()) {
        sym = *it;
    } else {
        // Stored text keys are symbols, so a text without one cannot be a key anywhere, and the
        // caller can skip its search.
        if (!make) return nullptr;
        sym = intern(k);
        // A fresh symbol goes from 1 to 0 here without being freed. It must then gain a reference
        // before anything releases it: the cache adds one below, or the inserting caller does.
        --sym->refs;  // the caller takes its own reference, the table below its own
    }
    if (!in_read_only_image(key)) return sym;
    // Taken before the old entry is let go: two literals with the same text can share a slot, and
    // then c.sym is sym itself, which the release could otherwise free.
    ++sym->refs;
    if (c.sym) release_text(c.sym);
    c.at = key;
    c.sym = sym;
    return sym;
}

}  // namespace

uint64_t TextRep::get_hash() const {
    if (!hashed) {
        hash = hash_text(str);
        hashed = true;
    }
    return hash;
}

}  // namespace var_detail

using var_detail::ArrayRep;
using var_detail::DictRep;
using var_detail::ObjRep;
using var_detail::TextRep;

namespace {

// The same limit ends deep freezing and deep comparison, so containers that hold themselves do not
// recurse without end.
constexpr int kMaxCopyDepth = 256;  // deeper containers are shared, not copied

// Whole-number value of a number key: 2 and 2.0 are one key.
bool whole_key(const Var& k, int64_t& out) {
    if (k.is_int()) {
        out = k.i();
        return true;
    }
    if (k.is_real()) {
        double d = k.f();
        // The bound keeps the cast inside the range of int64_t, which ends near 9.22e18. So -0.0
        // becomes 0 and 2.0 becomes 2, while 2.5, infinities and NaN stay real keys.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    return false;
}

// Reals that are not whole compare as their text does: one NaN is every NaN of its sign.
uint64_t real_bits(double d) {
    if (std::isnan(d)) return std::signbit(d) ? 1 : 2;
    // Comparing bits tells 0.0 from -0.0, which matters to identical_at; among keys both have
    // already become the whole number 0.
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

uint64_t key_hash(const Var& k);
bool key_equal(const Var& a, const Var& b);

}  // namespace

// Reads the payload without looking at the type, so the caller must have checked it before.
struct VarAccess {
    static TextRep* text(const Var& v) { return v.u_.s; }
    static const ArrayRep* array(const Var& v) { return v.u_.a; }
    static const DictRep* dict(const Var& v) { return v.u_.m; }
    static const Object* obj(const Var& v) { return v.u_.o->p.get(); }
    // A text value over a symbol; the reference the caller holds moves into it.
    static Var symbol(TextRep* r) {
        // The value starts as Null and is then filled by hand, so no count is raised. The caller
        // must not release its reference afterwards.
        Var v;
        v.type_ = Var::Type::Text;
        v.u_.s = r;
        return v;
    }
};

namespace {

uint64_t key_hash(const Var& k) {
    int64_t w;
    // Must stay in step with key_equal: keys that are equal there need the same hash here, or an
    // indexed dictionary would miss them. Whole numbers are handled before the type is looked at
    // because 2 and 2.0 are equal keys of different types.
    if (whole_key(k, w)) return var_detail::mix(static_cast<uint64_t>(w));
    switch (k.type()) {
        case Var::Type::Null: return 0x9e3779b97f4a7c15ULL;
        case Var::Type::Bool: return k.b() ? 0x51ed27ULL : 0x51ed28ULL;
        case Var::Type::Real: return var_detail::mix(real_bits(k.f()) ^ 0x7265616cULL);
        // This has to be the symbol's own hash, since find_symbol starts its probe from it and
        // insertion from a literal stores it.
        case Var::Type::Text: return VarAccess::text(k)->get_hash();
        case Var::Type::Array: {
            uint64_t h = 0xa11a7ULL;
            // Order counts, so [1, 2] and [2, 1] differ as keys. The index keeps the hash from
            // insertion time, so an array serving as a key must keep its contents while stored.
            for (const Var& e : VarAccess::array(k)->items) h = var_detail::mix(h ^ key_hash(e)) + 0x9e37ULL;
            return h;
        }
        // Dictionaries are keys by identity: two with equal contents are two keys.
        case Var::Type::Dict: return var_detail::mix(reinterpret_cast<uintptr_t>(VarAccess::dict(k)));
        // Hashes the object rather than its counted block, so separate values made from one object
        // are one key.
        case Var::Type::Obj: return var_detail::mix(reinterpret_cast<uintptr_t>(VarAccess::obj(k)) ^ 0x0b1ULL);
        default: return 0;
    }
}

bool key_equal(const Var& a, const Var& b) {
    int64_t wa = 0, wb = 0;  // g++ 12 at -O3 cannot see that whole_key sets them when it answers true
    bool ia = whole_key(a, wa), ib = whole_key(b, wb);
    // If either side is a whole number, both must be: 2 matches 2.0 but not 2.5 or "2".
    if (ia || ib) return ia && ib && wa == wb;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Var::Type::Null: return true;
        case Var::Type::Bool: return a.b() == b.b();
        case Var::Type::Real: return real_bits(a.f()) == real_bits(b.f());
        case Var::Type::Text: {
            const TextRep* x = VarAccess::text(a);
            const TextRep* y = VarAccess::text(b);
            if (x == y) return true;
            if (x->symbol && y->symbol) return false;  // one symbol per text
            // The hashes are cached, so most unequal texts are told apart without comparing
            // characters.
            return x->get_hash() == y->get_hash() && x->str == y->str;
        }
        case Var::Type::Array: {
            const auto& x = VarAccess::array(a)->items;
            const auto& y = VarAccess::array(b)->items;
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!key_equal(x[i], y[i])) return false;
            return true;
        }
        case Var::Type::Dict: return VarAccess::dict(a) == VarAccess::dict(b);
        case Var::Type::Obj: return VarAccess::obj(a) == VarAccess::obj(b);
        default: return false;
    }
}

// ---------------------------------------------------------------- frozen values

uint64_t g_frozen_writes = 0;

bool checks_from_env() {
    // Unset, empty and exactly "0" leave the checks off; other values turn them on. The answer is
    // read once, when the program's statics are initialised.
    const char* v = std::getenv("GAME_CHECK_SHARED");
    return v && *v && std::strcmp(v, "0") != 0;
}
bool g_shared_checks = checks_from_env();

// A write that changes a frozen container: the count tells every cache to rebuild.
// A table may be changed so (tests adjust rows) and stays frozen; a value a cache
// handed out may not: its writer changes what every reader sees, which the checks
// stop, and the block is the writer's from here on.
void frozen_write(uint8_t& frozen, const char* what) {
    // Raised before the two cases part, so changes to tables and to handed-out values are both
    // counted.
    ++g_frozen_writes;
    if (frozen != static_cast<uint8_t>(Var::Freeze::handed_out)) {
        spdlog::debug("a frozen table was changed ({}): the values kept from it are recomputed", what);
        return;
    }
    // With the mark gone, further writes to this block are neither counted nor reported.
    frozen = 0;
    static int told = 0;
    // Limits the messages to 20 per run; the abort below does not depend on whether one was
    // printed.
    if (told < 20) {
        ++told;
        spdlog::error("a shared cached value was changed ({}): the writer must copy it first", what);
    }
    if (g_shared_checks) std::abort();
}
template <class Rep>
inline void written(Rep* r, const char* what) {
    // Call this before the change. A null block is accepted, because a container that was never
    // written to may not have one yet.
    if (r && r->frozen) frozen_write(r->frozen, what);
}
// A writable reference into a frozen table may change it: the caches rebuild. (Into
// a value a cache handed out, readers take such references to read, so the checks
// compare the value itself when they hand it out again.)
template <class Rep>
inline void reached(Rep* r) {
    // Counts even if the caller goes on to just read through the reference, since that cannot be
    // known here.
    if (r && r->frozen == static_cast<uint8_t>(Var::Freeze::table)) ++g_frozen_writes;
}

// The counted blocks of Array and Dict, held and handed on the same way.
template <class Rep>
void release_rep(Rep* r) {
    if (r && --r->refs == 0) delete r;
}
void release_array(ArrayRep* r) { release_rep(r); }
void release_dict(DictRep* r) { release_rep(r); }
template <class Rep>
void share_rep(Rep*& mine, Rep* theirs) {
    ++theirs->refs;  // first, in case both are one block
    release_rep(mine);
    mine = theirs;
}
template <class Rep>
void take_rep(Rep*& mine, Rep*& theirs) {
    if (&mine == &theirs) return;
    Rep* r = theirs;
    // The source is emptied and its pointer kept in r before the old block goes, because freeing
    // that block runs the destructors of whatever it holds.
    theirs = nullptr;
    release_rep(mine);
    mine = r;
}

}  // namespace

// ---------------------------------------------------------------- DictRep

namespace var_detail {

size_t DictRep::find(const Var& key, uint64_t h) const {
    if (!indexed()) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (key_equal(entries[i].first, key)) return i;
        return npos;
    }
    const size_t mask = slots.size() - 1;
    // Linear probing from the low bits of the hash: with 32 slots, hash 35 starts at slot 3. The
    // loop needs a free slot to end on, which the half-full limit provides.
    for (size_t s = h & mask;; s = (s + 1) & mask) {
        uint32_t e = slots[s];
        if (e == 0) return npos;
        // The hash is compared first, so key_equal, which may walk whole arrays, runs for likely
        // matches.
        if (hashes[e - 1] == h && key_equal(entries[e - 1].first, key)) return e - 1;
    }
}

// Stored text keys are symbols, one per text, so a symbol is found by identity.
size_t DictRep::find_symbol(const TextRep* sym) const {
    // Compares addresses, so sym must be the symbol of its text and not just any block with the
    // same characters.
    auto same = [&](const Var& k) { return k.is_text() && VarAccess::text(k) == sym; };
    if (!indexed()) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (same(entries[i].first)) return i;
        return npos;
    }
    const uint64_t h = sym->get_hash();
    const size_t mask = slots.size() - 1;
    for (size_t s = h & mask;; s = (s + 1) & mask) {
        uint32_t e = slots[s];
        if (e == 0) return npos;
        if (hashes[e - 1] == h && same(entries[e - 1].first)) return e - 1;
    }
}

// Needs hashes[entry] set and a free slot left. It does not look for an equal key, so the caller
// must know the key is new.
void DictRep::place(size_t entry) {
    const size_t mask = slots.size() - 1;
    size_t s = hashes[entry] & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<uint32_t>(entry + 1);
}

// Sizes the table for that many entries at no more than half full. Nine entries need 18, so 16
// doubles to 32.
void DictRep::rebuild_slots(size_t capacity) {
    size_t n = 16;
    while (n < capacity * 2) n *= 2;
    slots.assign(n, 0);
    for (size_t i = 0; i < entries.size(); ++i) place(i);
}

// The key must be absent and already in stored form, as dict_insert arranges. The returned
// reference holds until entries next changes size, since the vector may move its elements.
Var& DictRep::insert(Var key, uint64_t h) {
    entries.emplace_back(std::move(key), Var());
    if (indexed()) {
        hashes.push_back(h);
        // With 32 slots the 17th entry gives 34 > 32, and the table grows to 64. The rebuild
        // places the new entry too, hence the else.
        if (entries.size() * 2 > slots.size()) rebuild_slots(entries.size());
        else place(entries.size() - 1);
    } else if (entries.size() > kIndexFrom) {
        // Up to here no hashes were kept and h went unused, so the hashes of the earlier keys are
        // worked out now along with the new one.
        hashes.clear();
        hashes.reserve(entries.size() * 2);
        for (const auto& e : entries) hashes.push_back(key_hash(e.first));
        rebuild_slots(entries.size());
    }
    return entries.back().second;
}

void DictRep::erase_at(size_t at) {
    // Later entries move down by one to keep insertion order. That makes the positions in the
    // slots stale, so the whole table is rebuilt; an erase costs time in proportion to the
    // dictionary's size.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    if (!indexed()) return;
    hashes.erase(hashes.begin() + static_cast<std::ptrdiff_t>(at));
    rebuild_slots(entries.size());
}

void DictRep::clear() {
    entries.clear();
    hashes.clear();
    // Empty slots are what make indexed() false, so the dictionary returns to scanning.
    slots.clear();
}

}  // namespace var_detail

namespace {

Var stored_key(const Var& key) {
    int64_t w;
    // The key 2.0 is stored as 2, so keys() gives back a whole number.
    if (key.is_real() && whole_key(key, w)) return Var(w);
    return key;
}

// The stored form of a key: whole reals as whole numbers, texts as symbols.
Var& dict_insert(DictRep* d, const Var& key, uint64_t h) {
    // intern returns a counted reference and symbol() moves it into the key, so no release is
    // needed here.
    if (key.is_text()) return d->insert(VarAccess::symbol(var_detail::intern(VarAccess::text(key))), h);
    return d->insert(stored_key(key), h);
}

}  // namespace

// ---------------------------------------------------------------- scratch

Var& scratch_var() {
    static Var scratch;
    // Wiped at each request, so a value written after one failed access is not read after the
    // next. There is one slot in total: a reference kept from an earlier failure refers to the
    // same place.
    scratch = Var();
    return scratch;
}

const Var& null_var() {
    static const Var null;
    return null;
}

// ---------------------------------------------------------------- Array

Array::Array(std::initializer_list<Var> items) : rep_(new ArrayRep{1, 0, std::vector<Var>(items)}) {}
Array::Array(std::vector<Var> items) : rep_(new ArrayRep{1, 0, std::move(items)}) {}
// A source without a block gets one first, so that even empty copies are tied together: after b =
// a, pushing to b also makes a longer.
Array::Array(const Array& o) : rep_(o.own()) { ++rep_->refs; }
Array& Array::operator=(const Array& o) {
    share_rep(rep_, o.own());
    return *this;
}
Array& Array::operator=(Array&& o) noexcept {
    take_rep(rep_, o.rep_);
    return *this;
}
Array::~Array() { release_array(rep_); }

// Makes the block on first need. It is const because copying from a const array also needs a block
// to share.
ArrayRep* Array::own() const {
    if (!rep_) rep_ = new ArrayRep;
    return rep_;
}

namespace {
// Lets const access to an array without a block return a reference without creating one.
const std::vector<Var>& no_items() {
    static const std::vector<Var> none;
    return none;
}
const std::vector<std::pair<Var, Var>>& no_entries() {
    static const std::vector<std::pair<Var, Var>> none;
    return none;
}
}  // namespace

size_t Array::size() const { return rep_ ? rep_->items.size() : 0; }

Var& Array::operator[](size_t i) {
    // Indexing does not grow the array: a write past the end lands in the scratch slot and is lost
    // after the warning.
    if (i >= size()) {
        spdlog::warn("Array index {} out of range (size {})", i, size());
        return scratch_var();
    }
    reached(rep_);
    return rep_->items[i];
}

const Var& Array::operator[](size_t i) const { return i < size() ? rep_->items[i] : null_var(); }

const Var* Array::find_at(int64_t i) const {
    int64_t n = static_cast<int64_t>(size());
    // Negative positions count from the end: with size 3, -1 becomes 2, -3 becomes 0, and -4 stays
    // negative and gives null.
    if (i < 0) i += n;
    if (i < 0 || i >= n) return nullptr;
    return &rep_->items[static_cast<size_t>(i)];
}

Var Array::get(int64_t i, const Var& def) const {
    const Var* v = find_at(i);
    return v ? *v : def;
}

void Array::push_back(Var v) {
    written(rep_, "push_back");
    own()->items.push_back(std::move(v));
}
void Array::insert(size_t at, Var v) {
    written(rep_, "insert");
    auto& items = own()->items;
    // A position past the end appends.
    if (at > items.size()) at = items.size();
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(v));
}
void Array::erase(size_t at) {
    // Reported just when something will be removed, so an out-of-range erase neither raises the
    // count nor trips the checks.
    if (at < size()) written(rep_, "erase");
    if (at < size()) rep_->items.erase(rep_->items.begin() + static_cast<std::ptrdiff_t>(at));
}
void Array::resize(size_t n) {
    // Resizing to the present size is not a change. Added elements are Null.
    if (n != size()) written(rep_, "resize");
    own()->items.resize(n);
}
void Array::clear() {
    if (size() != 0) written(rep_, "clear");
    if (rep_) rep_->items.clear();
}
Var Array::pop_back() {
    if (empty()) return {};
    written(rep_, "pop_back");
    Var v = std::move(rep_->items.back());
    rep_->items.pop_back();
    return v;
}
Var Array::pop_front() {
    if (empty()) return {};
    written(rep_, "pop_front");
    Var v = std::move(rep_->items.front());
    // The remaining elements shift down, so taking from the front of a long array costs more than
    // pop_back.
    rep_->items.erase(rep_->items.begin());
    return v;
}
// Uses Var's ==, so 2 finds 2.0. It returns the first match, or -1, which erase_value treats as
// nothing to do.
int64_t Array::find(const Var& v) const {
    for (size_t i = 0; i < size(); ++i)
        if (rep_->items[i] == v) return static_cast<int64_t>(i);
    return -1;
}
void Array::erase_value(const Var& v) {
    int64_t at = find(v);
    if (at >= 0) erase(static_cast<size_t>(at));
}
void Array::append_array(const Array& other) {
    std::vector<Var> copy = other.items();  // other may be this array
    if (!copy.empty()) written(rep_, "append");
    auto& items = own()->items;
    items.insert(items.end(), std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
}
Array Array::duplicate(bool deep) const { return dup(deep, 0); }
Array Array::dup(bool deep, int depth) const {
    std::vector<Var> out;
    out.reserve(size());
    // A shallow copy gets its own list but shares nested containers. A deep one passes the depth
    // on, so Var::dup can stop at its limit. The new block starts unfrozen.
    for (const Var& v : items()) out.push_back(deep ? v.dup(true, depth + 1) : v);
    return Array(std::move(out));
}
// Makes the block if needed and gives direct access to the vector, without touching the frozen
// count as operator[] does.
std::vector<Var>& Array::items() { return own()->items; }
const std::vector<Var>& Array::items() const { return rep_ ? rep_->items : no_items(); }
std::vector<Var>::iterator Array::begin() { return own()->items.begin(); }
std::vector<Var>::iterator Array::end() { return own()->items.end(); }
std::vector<Var>::const_iterator Array::begin() const { return items().begin(); }
std::vector<Var>::const_iterator Array::end() const { return items().end(); }
bool Array::operator==(const Array& o) const {
    // Sharing a block settles it at once. Otherwise elements are compared with Var's ==, and an
    // array without a block equals an empty one.
    if (rep_ && rep_ == o.rep_) return true;
    return items() == o.items();
}

// ---------------------------------------------------------------- Dict

Dict::Dict(std::initializer_list<std::pair<Var, Var>> items) {
    // Goes through set, so a repeated key keeps its first position and takes the last value.
    for (const auto& [k, v] : items) set(k, v);
}
Dict::Dict(const Dict& o) : rep_(o.own()) { ++rep_->refs; }
Dict& Dict::operator=(const Dict& o) {
    share_rep(rep_, o.own());
    return *this;
}
Dict& Dict::operator=(Dict&& o) noexcept {
    take_rep(rep_, o.rep_);
    return *this;
}
Dict::~Dict() { release_dict(rep_); }

DictRep* Dict::own() const {
    if (!rep_) rep_ = new DictRep;
    return rep_;
}

size_t Dict::size() const { return rep_ ? rep_->entries.size() : 0; }

namespace {
const Var* dict_find(const DictRep* d, const Var& key) {
    if (!d || d->entries.empty()) return nullptr;
    // A key that is a symbol itself (a key taken from a dictionary) is found by
    // identity: a text key equals only a text key, and each text has one symbol.
    if (key.is_text() && VarAccess::text(key)->symbol) {
        size_t i = d->find_symbol(VarAccess::text(key));
        return i == DictRep::npos ? nullptr : &d->entries[i].second;
    }
    // A small dictionary is scanned without hashes, so the key is hashed only when there is an
    // index to probe.
    size_t i = d->find(key, d->indexed() ? key_hash(key) : 0);
    return i == DictRep::npos ? nullptr : &d->entries[i].second;
}
const Var* dict_find_text(const DictRep* d, const char* key) {
    // A null pointer stands for the Null key, here and in dict_index_text, and must not reach
    // symbol_of.
    if (!key) return dict_find(d, Var());
    if (!d || d->entries.empty()) return nullptr;
    const TextRep* sym = var_detail::symbol_of(key, false);
    if (!sym) return nullptr;
    size_t i = d->find_symbol(sym);
    return i == DictRep::npos ? nullptr : &d->entries[i].second;
}
// Finds or creates the entry; d must not be null. A new entry holds Null until the caller assigns
// to it. The reference lasts until entries are added or removed.
Var& dict_index(DictRep* d, const Var& key) {
    if (key.is_text() && VarAccess::text(key)->symbol) {
        TextRep* sym = VarAccess::text(key);
        size_t i = d->entries.empty() ? DictRep::npos : d->find_symbol(sym);
        if (i != DictRep::npos) {
            reached(d);
            return d->entries[i].second;
        }
    }
    uint64_t h = key_hash(key);
    size_t i = d->entries.empty() ? DictRep::npos : d->find(key, h);
    if (i != DictRep::npos) {
        reached(d);
        return d->entries[i].second;
    }
    // Reported before the insert, so the checks can stop the program while the dictionary is still
    // unchanged.
    written(d, "new key");
    return dict_insert(d, key, h);
}
Var& dict_index_text(DictRep* d, const char* key) {
    if (!key) return dict_index(d, Var());
    TextRep* sym = var_detail::symbol_of(key, true);
    size_t i = d->entries.empty() ? DictRep::npos : d->find_symbol(sym);
    if (i != DictRep::npos) {
        reached(d);
        return d->entries[i].second;
    }
    written(d, sym->str.c_str());
    // symbol_of lends the symbol; this is the reference the stored key will hold.
    ++sym->refs;
    return d->insert(VarAccess::symbol(sym), sym->get_hash());
}
}  // namespace

bool Dict::has(const Var& key) const { return dict_find(rep_, key) != nullptr; }
bool Dict::has(const char* key) const { return dict_find_text(rep_, key) != nullptr; }
Var Dict::get(const Var& key, const Var& def) const {
    const Var* v = dict_find(rep_, key);
    return v ? *v : def;
}
Var Dict::get(const char* key, const Var& def) const {
    const Var* v = dict_find_text(rep_, key);
    return v ? *v : def;
}
const Var* Dict::find(const Var& key) const { return dict_find(rep_, key); }
const Var* Dict::find(const char* key) const { return dict_find_text(rep_, key); }
// Casting const away is allowed because the blocks are created non-const. Unlike operator[], a
// miss gives null and adds no entry.
Var* Dict::find(const Var& key) { return const_cast<Var*>(dict_find(rep_, key)); }
Var* Dict::find(const char* key) { return const_cast<Var*>(dict_find_text(rep_, key)); }
// A missing key and a stored Null look alike here; find or has tells them apart.
const Var& Dict::at(const Var& key) const {
    const Var* v = dict_find(rep_, key);
    return v ? *v : null_var();
}
const Var& Dict::at(const char* key) const {
    const Var* v = dict_find_text(rep_, key);
    return v ? *v : null_var();
}
Var& Dict::operator[](const Var& key) { return dict_index(own(), key); }
Var& Dict::operator[](const char* key) { return dict_index_text(own(), key); }
void Dict::set(const Var& key, Var v) {
    // This covers overwriting, which dict_index would report through reached for tables alone. A
    // handed-out block loses its mark here, so the calls inside do not report it again.
    written(rep_, "set");
    dict_index(own(), key) = std::move(v);
}
void Dict::set(const char* key, Var v) {
    written(rep_, key ? key : "set");
    dict_index_text(own(), key) = std::move(v);
}
bool Dict::erase(const Var& key) {
    if (!rep_ || rep_->entries.empty()) return false;
    // Searches by key_equal, so a text that is not a symbol still matches its stored key.
    size_t i = rep_->find(key, rep_->indexed() ? key_hash(key) : 0);
    if (i == DictRep::npos) return false;
    written(rep_, "erase");
    rep_->erase_at(i);
    return true;
}
void Dict::clear() {
    if (size() != 0) written(rep_, "clear");
    if (rep_) rep_->clear();
}
Array Dict::keys() const {
    // The result is a separate array in insertion order; adding to it leaves the dictionary as it
    // is.
    std::vector<Var> out;
    out.reserve(size());
    for (const auto& e : entries()) out.push_back(e.first);
    return Array(std::move(out));
}
Array Dict::values() const {
    std::vector<Var> out;
    out.reserve(size());
    for (const auto& e : entries()) out.push_back(e.second);
    return Array(std::move(out));
}
// Without overwrite an existing key keeps its value, even Null, because has() asks for the entry
// and not its value.
void Dict::merge(const Dict& other, bool overwrite) {
    auto copy = other.entries();  // other may be this dictionary
    for (auto& [k, v] : copy)
        if (overwrite || !has(k)) set(k, std::move(v));
}
Dict Dict::duplicate(bool deep) const { return dup(deep, 0); }
Dict Dict::dup(bool deep, int depth) const {
    // The entries with their stored keys and the index as they are: nothing is looked up again.
    Dict out;
    if (!rep_) return out;
    DictRep* r = out.own();
    r->entries = rep_->entries;
    // Copying the index is valid because the entries keep their positions. The frozen mark is left
    // behind, so the copy can be changed without a report.
    r->hashes = rep_->hashes;
    r->slots = rep_->slots;
    if (deep)
        for (auto& e : r->entries) e.second = e.second.dup(true, depth + 1);
    return out;
}
std::vector<std::pair<Var, Var>>& Dict::entries() { return own()->entries; }
const std::vector<std::pair<Var, Var>>& Dict::entries() const { return rep_ ? rep_->entries : no_entries(); }
std::vector<std::pair<Var, Var>>::iterator Dict::begin() { return own()->entries.begin(); }
std::vector<std::pair<Var, Var>>::iterator Dict::end() { return own()->entries.end(); }
std::vector<std::pair<Var, Var>>::const_iterator Dict::begin() const { return entries().begin(); }
std::vector<std::pair<Var, Var>>::const_iterator Dict::end() const { return entries().end(); }
// Order does not matter: {a: 1, b: 2} equals {b: 2, a: 1}. Keys are unique, so equal sizes plus
// finding each key of one in the other is enough. A key holding Null does not equal a missing key.
bool Dict::operator==(const Dict& o) const {
    if (rep_ && rep_ == o.rep_) return true;
    if (size() != o.size()) return false;
    for (const auto& [k, v] : entries()) {
        const Var* ov = o.find(k);
        if (!ov || !(*ov == v)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- Var

Var::Var(const char* s) : type_(Type::Text) { u_.s = var_detail::new_text(s ? std::string(s) : std::string()); }
Var::Var(std::string s) : type_(Type::Text) { u_.s = var_detail::new_text(std::move(s)); }
Var::Var(std::string_view s) : type_(Type::Text) { u_.s = var_detail::new_text(std::string(s)); }
Var::Var(Array a) : type_(Type::Array) {
    u_.a = a.own();
    a.rep_ = nullptr;  // the reference moves into this value
}
Var::Var(Dict d) : type_(Type::Dict) {
    u_.m = d.own();
    // Without this the parameter's destructor would release the reference that u_.m now relies on.
    d.rep_ = nullptr;
}
Var::Var(ObjPtr o) : type_(Type::Null) {
    u_.i = 0;
    // A null pointer gives a Null value, so str() can use the object of an Obj made here without a
    // test.
    if (o) {
        type_ = Type::Obj;
        u_.o = new ObjRep{1, std::move(o)};
    }
}

// Switches on this value's own type_, so the caller must have set it to o's type first. The old
// payload is overwritten without a release.
void Var::copy_payload(const Var& o) {
    u_ = o.u_;
    switch (type_) {
        case Type::Text: ++u_.s->refs; break;
        case Type::Array: ++u_.a->refs; break;
        case Type::Dict: ++u_.m->refs; break;
        case Type::Obj: ++u_.o->refs; break;
        default: break;
    }
}

void Var::release() {
    switch (type_) {
        case Type::Text: var_detail::release_text(u_.s); break;
        case Type::Array: release_array(u_.a); break;
        case Type::Dict: release_dict(u_.m); break;
        case Type::Obj:
            if (--u_.o->refs == 0) delete u_.o;
            break;
        default: break;
    }
    // Back to Null, so a second release would do nothing.
    type_ = Type::Null;
    u_.i = 0;
}

Var& Var::operator=(const Var& o) {
    if (this != &o) {
        // In v = v["x"], dropping v's old dictionary first could free the very value being copied.
        // The copy holds its own reference.
        Var tmp(o);  // o may live inside this value
        *this = std::move(tmp);
    }
    return *this;
}
Var& Var::operator=(Var&& o) noexcept {
    if (this != &o) {
        // The payload is moved to locals and o emptied before the release, since o may sit inside
        // the block that the release frees, as in v = std::move(v["x"]).
        Type t = o.type_;
        U u = o.u_;
        o.type_ = Type::Null;
        o.u_.i = 0;
        // Relies on the order of the enumerators: the counted types must come from Text onwards
        // and the plain ones before it.
        if (type_ >= Type::Text) release();
        type_ = t;
        u_ = u;
    }
    return *this;
}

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
            // NaN, infinities and reals too large for the cast give the default. Others are cut
            // toward zero: 2.7 gives 2 and -2.7 gives -2. Texts are not parsed.
            if (!std::isfinite(u_.d) || std::fabs(u_.d) >= 9.2e18) return def;
            return static_cast<int64_t>(u_.d);
        case Type::Bool: return u_.b ? 1 : 0;
        default: return def;
    }
}
double Var::f(double def) const {
    switch (type_) {
        // Whole numbers beyond 2^53 may be rounded.
        case Type::Int: return static_cast<double>(u_.i);
        case Type::Real: return u_.d;
        case Type::Bool: return u_.b ? 1.0 : 0.0;
        default: return def;
    }
}
// Does no conversion: a number gives the default here, and str() is what turns it into text.
std::string Var::s(std::string def) const { return type_ == Type::Text ? u_.s->str : def; }
// The reference is good while something holds this text block, so assigning to the value may end
// it.
const std::string& Var::text_ref() const { return type_ == Type::Text ? u_.s->str : var_detail::empty_text()->str; }
// The result shares the block, so changes to it reach this value. For another type it is a new
// empty array with no tie to the value.
Array Var::arr() const {
    Array a;
    if (type_ == Type::Array) {
        a.rep_ = u_.a;
        ++u_.a->refs;
    }
    return a;
}
Dict Var::dict() const {
    Dict d;
    if (type_ == Type::Dict) {
        d.rep_ = u_.m;
        ++u_.m->refs;
    }
    return d;
}
ObjPtr Var::obj() const { return type_ == Type::Obj ? u_.o->p : nullptr; }
Object* Var::obj_ptr() const { return type_ == Type::Obj ? u_.o->p.get() : nullptr; }

bool Var::truthy() const {
    switch (type_) {
        case Type::Null: return false;
        case Type::Bool: return u_.b;
        case Type::Int: return u_.i != 0;
        // NaN counts as true, because it compares unequal to 0.0.
        case Type::Real: return u_.d != 0.0;
        case Type::Text: return !u_.s->str.empty();
        case Type::Array: return !u_.a->items.empty();
        case Type::Dict: return !u_.m->entries.empty();
        case Type::Obj: return static_cast<bool>(u_.o->p);
    }
    return false;
}

namespace {
Var* array_slot(ArrayRep* a, const Var& key) {
    if (!key.is_number()) return nullptr;
    // A real index is cut to a whole number, so 1.9 reads element 1.
    int64_t i = key.i();
    int64_t n = static_cast<int64_t>(a->items.size());
    if (i < 0) i += n;
    if (i < 0 || i >= n) return nullptr;
    return &a->items[static_cast<size_t>(i)];
}
}  // namespace

Var& Var::operator[](const Var& key) {
    // A Null turns into a dictionary on first use, so v["a"]["b"] = 1 builds both levels. Reading
    // through this operator adds entries as well; at() and find() do not.
    if (type_ == Type::Null) *this = Dict();
    if (type_ == Type::Dict) return dict_index(u_.m, key);
    if (type_ == Type::Array && key.is_number()) {
        // Negative counts from the end; past the end logs and gives the scratch slot.
        int64_t i = key.i();
        const int64_t n = static_cast<int64_t>(u_.a->items.size());
        if (i < 0) i += n;
        if (i >= 0 && i < n) {
            reached(u_.a);
            return u_.a->items[static_cast<size_t>(i)];
        }
        // An index before the start, such as -5 with size 3, is still negative here and goes on to
        // the general warning below.
        if (i >= n) {
            spdlog::warn("Array index {} out of range (size {})", i, n);
            return scratch_var();
        }
    }
    spdlog::warn("cannot index a {} value with {}", str().substr(0, 40), key.str());
    return scratch_var();
}

Var& Var::operator[](const char* key) {
    if (type_ == Type::Null) *this = Dict();
    if (type_ == Type::Dict) return dict_index_text(u_.m, key);
    spdlog::warn("cannot index a {} value with {}", str().substr(0, 40), key ? key : "null");
    return scratch_var();
}

const Var* Var::find(const Var& key) const {
    // The const lookups meet here: a miss, or a value that cannot be indexed, gives null, which
    // at() turns into null_var and get() into the default.
    if (type_ == Type::Dict) return dict_find(u_.m, key);
    if (type_ == Type::Array) return array_slot(u_.a, key);
    return nullptr;
}
const Var* Var::find(const char* key) const { return type_ == Type::Dict ? dict_find_text(u_.m, key) : nullptr; }
const Var& Var::at(const Var& key) const {
    const Var* v = find(key);
    return v ? *v : null_var();
}
const Var& Var::at(const char* key) const {
    const Var* v = find(key);
    return v ? *v : null_var();
}

Var Var::get(const Var& key, const Var& def) const {
    const Var* v = find(key);
    return v ? *v : def;
}
Var Var::get(const Var& key) const { return at(key); }
Var Var::get(const char* key, const Var& def) const {
    const Var* v = find(key);
    return v ? *v : def;
}
Var Var::get(const char* key) const { return at(key); }

bool Var::has(const Var& key) const {
    if (type_ == Type::Dict) return dict_find(u_.m, key) != nullptr;
    if (type_ == Type::Array) return arr().has(key);
    // For a text this asks whether the key occurs in it as a substring, so the empty text is found
    // in any text.
    if (type_ == Type::Text && key.is_text()) return u_.s->str.find(key.u_.s->str) != std::string::npos;
    return false;
}
bool Var::has(const char* key) const {
    // Handled before a Var is built, so a literal key can use the address cache. For other types
    // the key is wrapped in a value.
    if (type_ == Type::Dict) return dict_find_text(u_.m, key) != nullptr;
    if (!key) return has(Var());
    return has(Var(key));
}

size_t Var::size() const {
    switch (type_) {
        case Type::Array: return u_.a->items.size();
        case Type::Dict: return u_.m->entries.size();
        case Type::Text: {
            const std::string& s = u_.s->str;
            // Counts code points, so a two-byte letter such as é counts once. Text that is not
            // valid UTF-8 gives its length in bytes.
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
        case Type::Text: return u_.s->str;
        case Type::Array: {
            std::string out = "[";
            bool first = true;
            for (const Var& v : u_.a->items) {
                if (!first) out += ", ";
                first = false;
                // Texts are quoted inside containers but not on their own, and quotes within them
                // are not escaped, so the result is for display rather than for parsing.
                out += v.is_text() ? "\"" + v.u_.s->str + "\"" : v.str();
            }
            return out + "]";
        }
        case Type::Dict: {
            std::string out = "{";
            bool first = true;
            for (const auto& [k, v] : u_.m->entries) {
                if (!first) out += ", ";
                first = false;
                out += k.is_text() ? "\"" + k.u_.s->str + "\"" : k.str();
                out += ": ";
                out += v.is_text() ? "\"" + v.u_.s->str + "\"" : v.str();
            }
            return out + "}";
        }
        case Type::Obj: return fmt::format("<{}>", u_.o->p->type_name());
    }
    return {};
}

Var Var::duplicate(bool deep) const { return dup(deep, 0); }

Var Var::dup(bool deep, int depth) const {
    // Other values are shared as they are, so even a deep copy refers to the same objects.
    if (type_ != Type::Array && type_ != Type::Dict) return *this;
    if (depth > kMaxCopyDepth) {
        // A record that holds itself would copy forever: from here on it is shared.
        static bool told = false;
        if (!told) spdlog::warn("deep copy deeper than {} levels: the rest is shared", kMaxCopyDepth);
        told = true;
        return *this;
    }
    if (type_ == Type::Array) return Var(arr().dup(deep, depth));
    return Var(dict().dup(deep, depth));
}

// The shallow form sets the mark on this one block, replacing an earlier mark. The deep form
// leaves blocks that are already frozen alone.
void Var::freeze(bool deep, Freeze how) {
    const auto f = static_cast<uint8_t>(how);
    if (deep) freeze_at(0, f);
    else if (type_ == Type::Array) u_.a->frozen = f;
    else if (type_ == Type::Dict) u_.m->frozen = f;
}

void Var::freeze_at(int depth, uint8_t how) {
    if (depth > kMaxCopyDepth) return;
    if (type_ == Type::Array) {
        if (u_.a->frozen) return;  // frozen whole when it was frozen
        // Marked before going down, so a container that holds itself is met as frozen and the walk
        // ends.
        u_.a->frozen = how;
        for (Var& v : u_.a->items) v.freeze_at(depth + 1, how);
    } else if (type_ == Type::Dict) {
        if (u_.m->frozen) return;
        u_.m->frozen = how;
        // Values are frozen along with their dictionary, but containers used as keys are not.
        for (auto& e : u_.m->entries) e.second.freeze_at(depth + 1, how);
    }
}

bool Var::frozen() const {
    if (type_ == Type::Array) return u_.a->frozen != 0;
    if (type_ == Type::Dict) return u_.m->frozen != 0;
    return false;
}

// The caller states how many references it knows of. An equal count means nobody else holds the
// block, so the mark can go and the value be changed again. This clears one level; nested
// containers stay frozen. A different count, or a value that is not a container, gives false.
bool Var::take_back(size_t 持有) {
    if (type_ == Type::Array && u_.a->refs == 持有) {
        u_.a->frozen = 0;
        return true;
    }
    if (type_ == Type::Dict && u_.m->refs == 持有) {
        u_.m->frozen = 0;
        return true;
    }
    return false;
}

// Asks whether two values share storage, not whether they are equal: equal texts in separate
// blocks give false, and so do equal numbers and two Nulls.
bool Var::same(const Var& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Text: return u_.s == o.u_.s;
        case Type::Array: return u_.a == o.u_.a;
        case Type::Dict: return u_.m == o.u_.m;
        case Type::Obj: return u_.o == o.u_.o || u_.o->p == o.u_.o->p;
        default: return false;
    }
}

// Stricter than ==: 2 and 2.0 differ, and dictionaries must have their entries in the same order.
// Yet NaN is identical to a NaN of the same sign.
bool Var::identical(const Var& o) const { return identical_at(o, 0); }

// The leaves that fill records (numbers, shared texts) decided in place, since long
// records of them are compared on every hour's reads: 1 or 0, or -1 when the full
// comparison must say.
inline int Var::leaf_identical(const Var& a, const Var& b) {
    if (a.type_ != b.type_) return 0;
    switch (a.type_) {
        case Type::Null: return 1;
        case Type::Int: return a.u_.i == b.u_.i ? 1 : 0;
        // Separate blocks can hold the same characters, so differing addresses do not decide it.
        case Type::Text: return a.u_.s == b.u_.s ? 1 : -1;
        default: return -1;
    }
}

// Lists the positions whose values differ between two dictionaries with the same keys in the same
// order. True with an empty list means they are identical. False means they do not line up, and
// the list may then be partly filled and should be ignored. For {a: 1, b: 2} against {a: 1, b: 3}
// it is true with position 1.
bool Var::differing_entries(const Var& o, std::vector<size_t>& differ) const {
    differ.clear();
    if (type_ != Type::Dict || o.type_ != Type::Dict) return false;
    if (u_.m == o.u_.m) return true;
    const auto& x = u_.m->entries;
    const auto& y = o.u_.m->entries;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const Var& kx = x[i].first;
        const Var& ky = y[i].first;
        // Stored text keys are symbols: the same key is the same block.
        if (kx.type_ == Type::Text && ky.type_ == Type::Text ? kx.u_.s != ky.u_.s : !kx.identical(ky)) return false;
        const Var& a = x[i].second;
        const Var& b = y[i].second;
        const int v = leaf_identical(a, b);
        if (v == 0 || (v < 0 && !a.identical_at(b, 1))) differ.push_back(i);
    }
    return true;
}

bool Var::identical_at(const Var& o, int depth) const {
    auto leaf = [](const Var& a, const Var& b) { return leaf_identical(a, b); };
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return u_.b == o.u_.b;
        case Type::Int: return u_.i == o.u_.i;
        case Type::Real: return real_bits(u_.d) == real_bits(o.u_.d);
        case Type::Text: return u_.s == o.u_.s || u_.s->str == o.u_.s->str;
        case Type::Obj: return u_.o->p == o.u_.o->p;
        case Type::Array: {
            // Comes before the depth limit, so a shared block matches at whatever depth it is met
            // and its contents are not walked.
            if (u_.a == o.u_.a) return true;
            // Past the limit two separate blocks are reported as different, even if their contents
            // match.
            if (depth > kMaxCopyDepth) return false;
            const auto& x = u_.a->items;
            const auto& y = o.u_.a->items;
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i) {
                const int v = leaf(x[i], y[i]);
                if (v == 0 || (v < 0 && !x[i].identical_at(y[i], depth + 1))) return false;
            }
            return true;
        }
        case Type::Dict: {
            if (u_.m == o.u_.m) return true;
            if (depth > kMaxCopyDepth) return false;
            const auto& x = u_.m->entries;
            const auto& y = o.u_.m->entries;
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i) {
                const int k = leaf(x[i].first, y[i].first);
                if (k == 0 || (k < 0 && !x[i].first.identical_at(y[i].first, depth + 1))) return false;
                const int v = leaf(x[i].second, y[i].second);
                if (v == 0 || (v < 0 && !x[i].second.identical_at(y[i].second, depth + 1))) return false;
            }
            return true;
        }
    }
    return false;
}

uint64_t frozen_writes() { return g_frozen_writes; }
bool shared_checks() { return g_shared_checks; }
void shared_value_changed(const char* what) {
    spdlog::error("a cached value was changed by one of its readers: {}", what);
    // Aborts whatever the setting of the checks, so callers should consult shared_checks() first
    // if they want that to decide.
    std::abort();
}

bool Var::operator==(const Var& o) const {
    if (is_number() && o.is_number()) {
        if (type_ == Type::Int && o.type_ == Type::Int) return u_.i == o.u_.i;
        // A whole number and a real are compared as doubles, so 9007199254740993 equals
        // 9007199254740992.0 after rounding. Two whole numbers are compared exactly above.
        return f() == o.f();
    }
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return u_.b == o.u_.b;
        case Type::Text: return u_.s == o.u_.s || u_.s->str == o.u_.s->str;
        // The shared-block test comes first, so an array holding NaN equals itself although NaN
        // does not equal NaN.
        case Type::Array: return u_.a == o.u_.a || u_.a->items == o.u_.a->items;
        case Type::Dict: return u_.m == o.u_.m || dict() == o.dict();
        case Type::Obj: return u_.o->p == o.u_.o->p;
        default: return false;
    }
}

// Builds a text that follows the key rules: the leading letter keeps 1 ("i1") apart from "1"
// ("s1"), while 2 and 2.0 both give "i2". The array [1, "x"] gives "a[i1,sx,]".
std::string Var::key_form() const {
    switch (type_) {
        case Type::Null: return "n";
        case Type::Bool: return u_.b ? "b1" : "b0";
        // Appended rather than "i" + text: g++ 12 at -O3 warns wrongly on the latter.
        case Type::Int: return std::string(1, 'i').append(std::to_string(u_.i));
        case Type::Real: {
            int64_t w;
            if (whole_key(*this, w)) return std::string(1, 'i').append(std::to_string(w));
            return std::string(1, 'r').append(format_real(u_.d));
        }
        case Type::Text: return "s" + u_.s->str;
        case Type::Array: {
            std::string out = "a[";
            for (const Var& v : u_.a->items) out += v.key_form() + ",";
            return out + "]";
        }
        // Stands for the block's address, as in key_hash, so the text identifies the dictionary
        // only while that block is alive.
        case Type::Dict: return fmt::format("d{}", static_cast<const void*>(u_.m));
        case Type::Obj: return fmt::format("o{}", static_cast<const void*>(u_.o->p.get()));
    }
    return {};
}

}  // namespace eng
