// The catalogue as data: its code constants agree with its tables, every reference
// inside the catalogue resolves, and every item, word and ability that any packaged
// table names exists, so later content cannot name something the catalogue lacks.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "items/item_fixture.h"

using namespace itemfx;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened comes back as an empty string with no error. For the header that
// means an empty constant map, so the size comparison in CodeConstantsMatchTheTables reports it.
std::string 读文件(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// name → value of every constant in one namespace block of a header.
std::map<std::string, int> 头文件常量(const std::string& text, const std::string& ns) {
    std::map<std::string, int> out;
    // The block is cut out by exact text, from the opening "namespace X {" to the closing brace
    // with its two spaces and namespace comment, so the header has to keep that spelling. An
    // absent block gives an empty map. An absent closing line makes the slice run to the end of
    // the text.
    auto begin = text.find("namespace " + ns + " {");
    if (begin == std::string::npos) return out;
    auto end = text.find("}  // namespace " + ns, begin);
    std::string body = text.substr(begin, end - begin);
    // The pattern accepts non-negative decimal values on a single line. A constant written another
    // way, in hex or with a minus sign, is not collected and shows up as a count mismatch in the
    // caller.
    std::regex re(R"(inline constexpr int (\S+) = (\d+);)");
    for (std::sregex_iterator it(body.begin(), body.end(), re), e; it != e; ++it)
        out[(*it)[1]] = std::stoi((*it)[2]);
    return out;
}

// In UTF-8 a lead byte of 0xE0 or above starts a sequence of three or more bytes, as Chinese
// characters have: 木 is E6 9C A8. Accented Latin letters begin lower and do not count. The loop
// variable must be unsigned, since a signed char would be negative here and never reach 0xE0.
bool 含汉字(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0xE0) return true;
    return false;
}

// Walks a table and reports every item, word and ability reference that does not resolve.
struct 引用检查 {
    // Findings are collected instead of asserted on the spot, so one run lists the broken
    // references of several tables together.
    std::vector<std::string> 错误;
    // The caller sets this before each table or item. It is the prefix of each message, so a stale
    // value would blame the wrong file.
    std::string 文件;

    // Null passes because some references are optional, such as the 编号 of a loading requirement. A
    // number is looked up as a code and anything else as a name, where a negative result means the
    // name is unknown.
    void 物品(const Var& v, const std::string& 路径) {
        if (v.is_null()) return;
        bool ok = v.is_number() ? Item->有物品(v.ii()) : Item->物品编号(v.s()) >= 0;
        if (!ok) 错误.push_back(文件 + " " + 路径 + ": no item " + v.str());
    }
    // Works like the item check but without the exception for null.
    void 词条(const Var& v, const std::string& 路径) {
        bool ok = v.is_number() ? Item->词条.has(v.i()) : Item->词条编号(v.s()) >= 0;
        if (!ok) 错误.push_back(文件 + " " + 路径 + ": no word " + v.str());
    }
    void 能力(const Var& v, const std::string& 路径) {
        bool ok = v.is_number() ? Item->能力数据.has(v.i()) : Item->能力编号(v.s()) >= 0;
        if (!ok) 错误.push_back(文件 + " " + 路径 + ": no ability " + v.str());
    }
    // JSON object keys are text, so the code "12" would otherwise be looked up as a name. A key
    // that starts with a digit becomes a number, and a name such as 锋利 is returned unchanged.
    static Var 键值(const Var& k) {
        // The cast matters: isdigit is undefined for negative values, and the bytes of a Chinese
        // name are negative where char is signed.
        if (k.is_text() && !k.text_ref().empty() && std::isdigit(static_cast<unsigned char>(k.text_ref()[0])))
            return static_cast<int64_t>(std::stoll(k.text_ref()));
        return k;
    }

    // Recurses through arrays by index and dictionaries by key, building a path such as /0/产出/1/编号
    // for the message. Numbers, texts and nulls reached this way end the descent. A key known to
    // hold references is checked on the spot and not walked any deeper.
    void 走(const Var& v, const std::string& 路径) {
        if (v.is_array()) {
            for (size_t i = 0; i < v.size(); ++i) 走(v.arr()[i], 路径 + "/" + std::to_string(i));
            return;
        }
        if (!v.is_dict()) return;
        // The whole row is kept at hand because the meaning of 编号 depends on its sibling keys.
        // {"编号": 3, "数量": 2} names item 3, whereas a row with 编号 and 名称 alone is numbering itself
        // and is not checked.
        const Dict d = v.dict();
        for (const auto& [k, x] : d) {
            const std::string key = k.str();
            const std::string p = 路径 + "/" + key;
            // The word may sit anywhere in the key, and the whole subtree under it is left out.
            if (key.find("卡牌") != std::string::npos) {
                continue;  // deck entries name battle cards, not items
            } else if (key == "要求_编号_真" || key == "要求_编号_假") {
                for (const Var& e : x.arr()) 物品(e, p);
            } else if (key == "要求_词条" || key == "要求_任一词条") {
                // The words are the dictionary's keys and the values play no part, hence the
                // conversion by 键值. Ability requirements below have the same shape, with the level
                // as value.
                for (const auto& [w, b] : x.dict()) 词条(键值(w), p);
            } else if (key == "要求_技能") {
                for (const auto& [a, l] : x.dict()) 能力(键值(a), p);
            } else if (key == "增加词条") {
                for (const Var& e : x.arr()) 词条(e, p);
            } else if (key == "编号" && (d.has("概率") || d.has("质量") || d.has("数量")) &&
                       (x.is_number() || (x.is_text() && 含汉字(x.text_ref())))) {
                // A weighted, quality or count row: loot, goods, outputs, presets, ammunition.
                物品(x, p);
            } else {
                // An unrecognised key is still descended into, so a requirement nested at any
                // depth is found.
                走(x, p);
            }
        }
    }
};

const std::set<std::string> 目录文件 = {"items.json", "item_words.json", "item_abilities.json", "item_types.json",
                                        "item_recipes.json"};

}  // namespace

TEST_F(ItemTest, CodeConstantsMatchTheTables) {
    ASSERT_TRUE(Item->已载入());
    const std::string header = 读文件(fs::path(GAME_SOURCE_DIR) / "src/items/ItemCodes.h");
    struct Case {
        const char* ns;
        const Dict* 表;
    };
    for (const Case& c : {Case{"物品代码", &Item->物品代码}, Case{"词条代码", &Item->词条代码},
                          Case{"能力代码", &Item->能力代码}, Case{"类型代码", &Item->类型代码}}) {
        SCOPED_TRACE(c.ns);
        auto consts = 头文件常量(header, c.ns);
        // The loop below walks the header's names and would miss a table entry without a constant.
        // Equal sizes together with each constant being found make the two sets match exactly.
        EXPECT_EQ(consts.size(), c.表->size());
        for (const auto& [name, code] : consts) EXPECT_EQ(c.表->get(name, -1).ii(-1), code) << name;
    }
    // The code table must also lead back to the item's own name, so a renamed item cannot keep its
    // old constant.
    for (const auto& [name, code] : Item->物品代码) EXPECT_EQ(Item->物品名称(code.ii()), name.s());
}

// Other tables and code refer to these items by bare number. Renumbering the catalogue would leave
// those references resolving, but to a different item, which the reference check cannot notice.
TEST_F(ItemTest, ItemsOtherTablesUseByNumberKeepTheirCodes) {
    struct Pin {
        int 编号;
        const char* 名称;
    };
    for (const Pin& p : {Pin{1, "汉堡"}, Pin{3, "钢铁护臂"}, Pin{63, "绷带"}, Pin{66, "解毒剂"}, Pin{122, "旧金山贸易许可证"},
                         Pin{123, "升级礼物"}, Pin{124, "精美升级礼物"}, Pin{155, "技能书"}, Pin{156, "升级书"},
                         Pin{159, "旧金山优惠券90"}, Pin{164, "旧金山优惠券33"}, Pin{170, "热狗"}}) {
        SCOPED_TRACE(p.名称);
        EXPECT_EQ(Item->物品名称(p.编号), p.名称);
    }
    // Every number of the town loot table, the level-up gifts and the hub's item use
    // must be an item, and the ones used on heroes must say so.
    for (int n : {4, 6, 8, 11, 12, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 35, 38, 39, 40, 41, 43, 44,
                  46, 47, 76, 81, 85, 100, 106, 112, 116, 121, 145, 146, 147, 148, 154})
        EXPECT_TRUE(Item->有物品(n)) << n;
    for (int n : {1, 3, 63, 64, 65, 66, 67, 68, 155, 156, 170})
        EXPECT_TRUE(Item->取物品词条(Item->定义(n), 词条代码::可向英雄使用)) << n;
}

TEST_F(ItemTest, AttributeNamesAreHeroRecordKeysAndInjuriesSitAt88To105) {
    EXPECT_EQ(属性名称(0), "累赘度");
    std::set<std::string> names;
    for (size_t i = 0; i < 属性表长度; ++i) {
        const auto& r = 属性表[i];
        // The guard keeps i - 1 from wrapping round at zero. Strictly rising codes also rule out
        // duplicates.
        if (i > 0) {
            EXPECT_LT(属性表[i - 1].编号, r.编号);
        }
        // 饱腹 names both an injury and an attribute, so the injury is left out of the uniqueness
        // check. The end of this test pins which code the shared name resolves to.
        if (r.编号 != 损伤代码::饱腹) {
            EXPECT_TRUE(names.insert(std::string(r.名称)).second) << r.名称;
        }
        EXPECT_EQ(Item->属性.get(r.编号, {}).get("名称", "").s(), r.名称);
    }
    auto kinds = eng::parse_json(读文件(fs::path(GAME_SOURCE_DIR) / "data/tables/injury_kinds.json"), eng::JsonNumbers::Keep);
    ASSERT_TRUE(kinds.ok);
    // The codes 88 to 105 inclusive make 18 kinds.
    ASSERT_EQ(kinds.value.size(), 18u);
    for (const Var& row : kinds.value.arr()) {
        const int code = row.get("编号", -1).ii();
        EXPECT_GE(code, 损伤代码::首个);
        EXPECT_LE(code, 损伤代码::末个);
        EXPECT_EQ(属性名称(code), row.get("名称", "").s());
        // An injury's recovery attribute sits 35 above it: 88 pairs with 123, and 105 with 140.
        EXPECT_EQ(属性编号(row.get("名称", "").s() + "恢复"), code + 35) << "recovery key of " << row.get("名称").s();
    }
    EXPECT_EQ(属性编号("饱腹"), 属性代码::饱腹);
    EXPECT_EQ(Item->属性代码.get("饱腹", -1).ii(), 属性代码::饱腹);
}

TEST_F(ItemTest, EveryReferenceInAnyPackagedTableResolves) {
    引用检查 check;
    int files = 0;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "data/tables")) {
        if (e.path().extension() != ".json") continue;
        auto parsed = eng::parse_json(读文件(e.path()), eng::JsonNumbers::Keep);
        ASSERT_TRUE(parsed.ok) << e.path();
        check.文件 = e.path().filename().string();
        check.走(parsed.value, "");
        ++files;
    }
    // Without this, an empty tables directory would let the test pass having checked nothing.
    EXPECT_GT(files, 5);
    // The catalogue's own cross references, by code.
    for (const auto& [code, def] : Item->物品) {
        check.文件 = "items.json " + def.get("名称", "").s();
        for (const Var& w : def.get("词条", {}).arr()) check.词条(w, "/词条");
        for (const Var& a : def.get("能力", {}).arr()) check.能力(a.get("编号"), "/能力");
        if (def.has("装填")) check.物品(def.get("装填", {}).get("需求", {}).get("编号"), "/装填");
        if (def.has("插件类型") && !Item->插件类型.has(def.get("插件类型")))
            check.错误.push_back(check.文件 + ": no plug-in type " + def.get("插件类型").str());
        // The walk above tests a 编号 only beside a chance, quality or count, so a product row
        // holding nothing but its number is caught here.
        for (const auto& [k, r] : def.get("制造配方", {}).dict())
            for (const Var& p : r.get("产出", {}).arr()) check.物品(p.get("编号"), "/制造配方/产出");
    }
    for (const auto& [g, group] : Item->配方数据)
        for (const Var& row : group.get("配方概率", {}).arr()) {
            Var def = Item->定义(row.get("编号", -1).ii());
            if (!def.get("制造配方", {}).dict().has(row.get("配方编号", -1)))
                check.错误.push_back("recipe group " + g.str() + " names a missing recipe " + row.str());
        }
    for (const std::string& err : check.错误) ADD_FAILURE() << err;
}

TEST_F(ItemTest, DefinitionsUseOnlyKnownFields) {
    // A closed list: a new definition field has to be added here too, and a misspelt one fails
    // with the item's name.
    static const std::set<std::string> known = {
        "名称", "图片", "类型", "价值", "计算价格", "词条", "能力", "属性", "耐久度上限", "新鲜度上限", "耐久度耗尽",
        "新鲜度耗尽", "装填", "储存", "默认储存", "插件类型", "制造配方", "拆解配方", "空置附件槽位", "食物成分",
        "食物成分_损伤", "损伤", "阅读效果", "套装效果", "底盘数据", "介绍", "技能", "覆盖属性", "行动", "状态"};
    for (const auto& [code, def] : Item->物品)
        for (const auto& [k, v] : def.dict())
            EXPECT_TRUE(known.count(k.str())) << def.get("名称").str() << ": unknown field " << k.str();
}

TEST_F(ItemTest, GeneratedTablesAreUpToDate) {
    // The JSON tables and ItemCodes.h are written by tools/items_build.py; an edit by
    // hand (or a forgotten rerun) shows up here.
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/items_build.py --check > /dev/null";
    // Zero needs the script to run and succeed, so a machine without python3 on its path fails
    // too. Only standard output is discarded, so messages on standard error stay visible.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
