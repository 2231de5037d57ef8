/*
 * Takes extension records through JSON in both directions, as single values and as package files.
 * Decoding a package gives a variant that holds either the extension or a PackageError, so broken
 * input is checked by asking which of the two came back. Most cases start from one small valid
 * record and change a single key.
 */
#include "Models/Extensions/ExtensionCoding.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {
// Leaves out isPinned, js, css and popupHTML, the optional keys, so encoding the decoded record
// must give back this same object.
const char* const kMinimal =
    R"({"id":"x.one","name":"One","version":"2","author":"A","tagline":"T","icon":"star",
"accentHex":"#fff","runAt":"onDemand","isEnabled":true})";

Json::Value minimal() {
    return *Json::parse(kMinimal);
}

// Goes through written text and decodePackage, which reports a bad record as a value in the
// variant.
bool reads(const Json::Value& value) {
    return std::holds_alternative<MivoExtension>(ExtensionCoding::decodePackage(*Json::write(value)));
}
} // namespace

TEST(ExtensionCoding, OptionalFieldsAreLeftOutWhenAbsent) {
    auto extension = ExtensionCoding::decode(minimal());
    EXPECT_EQ(extension.runAt, MivoExtension::RunAt::onDemand);
    // These ask whether a value is present, not whether it is true: isPinned can be absent, false
    // or true.
    EXPECT_FALSE(extension.js || extension.css || extension.popupHTML || extension.isPinned);
    EXPECT_EQ(ExtensionCoding::encode(extension), minimal());

    auto value = minimal();
    // For an optional key null reads the same as a missing key; for a required one such as id it
    // is refused, as the next test shows.
    value["isPinned"] = nullptr;
    value["js"] = nullptr;
    EXPECT_FALSE(ExtensionCoding::decode(value).isPinned);
    EXPECT_FALSE(ExtensionCoding::decode(value).js);
}

TEST(ExtensionCoding, RejectsWrongKindsAndUnknownRunAt) {
    // Kinds are not converted: 1 does not pass for true, nor 3.0 for a name. The runAt names are
    // case-sensitive, so DocumentEnd is unknown.
    const std::pair<const char*, Json::Value> cases[] = {
        {"isPinned", "yes"}, {"runAt", "DocumentEnd"}, {"runAt", 1},  {"isEnabled", 1},
        {"css", false},      {"id", nullptr},          {"name", 3.0},
    };
    for (const auto& [key, bad] : cases) {
        auto value = minimal();
        value[key] = bad;
        EXPECT_FALSE(reads(value)) << key << " = " << bad;
    }
    auto missing = minimal();
    missing.erase("accentHex");
    EXPECT_FALSE(reads(missing));
}

TEST(ExtensionCoding, EqualityIsById) {
    auto a = ExtensionCoding::decode(minimal());
    auto b = a;
    b.name = "Other";
    b.isEnabled = false;
    EXPECT_EQ(a, b);
    // The comparison of ids is case-sensitive, so X.one is another extension than x.one.
    b.id = "X.one";
    EXPECT_NE(a, b);
}

TEST(ExtensionCoding, PackagesHoldOneObject) {
    TempHome home;
    std::string path = home.root() + "/tool.mivoext";

    auto withExtra = minimal();
    // An unknown key does not make the package unreadable, but it is lost when the record is
    // written again.
    withExtra["extra"] = 5;
    TempHome::writeFile(path, *Json::write(withExtra));
    auto result = ExtensionCoding::readPackageFile(path);
    ASSERT_TRUE(std::holds_alternative<MivoExtension>(result));
    EXPECT_FALSE(ExtensionCoding::encode(std::get<MivoExtension>(result)).contains("extra"));

    auto written = ExtensionCoding::encodePackage(std::get<MivoExtension>(result));
    ASSERT_TRUE(written);
    // Compared as parsed values, so spacing and key order in the written text do not matter.
    EXPECT_EQ(*Json::parse(*written), minimal());

    // Each text is paired with a fragment its error description must contain. An array is refused
    // even when its one element is a valid record.
    const std::pair<std::string, std::string> broken[] = {
        {"[" + std::string(kMinimal) + "]", "single JSON object"},
        {"{\"id\":", "not valid JSON"},
        {R"({"id":"x"})", "missing key name"},
        {"\xff\xfe", "not valid JSON"},
    };
    for (const auto& [text, message] : broken) {
        TempHome::writeFile(path, text);
        auto failed = ExtensionCoding::readPackageFile(path);
        ASSERT_TRUE(std::holds_alternative<ExtensionCoding::PackageError>(failed)) << text;
        EXPECT_NE(std::get<ExtensionCoding::PackageError>(failed).description.find(message),
                  std::string::npos)
            << std::get<ExtensionCoding::PackageError>(failed).description;
    }
    auto unreadable = ExtensionCoding::readPackageFile(home.root() + "/missing.mivoext");
    EXPECT_TRUE(std::holds_alternative<ExtensionCoding::PackageError>(unreadable));
}

TEST(ExtensionCoding, BuiltInsAreWrittenWithPinnedFalse) {
    const auto& builtIns = MivoExtension::builtIns();
    ASSERT_EQ(builtIns.size(), 5u);
    const char* ids[] = {"mivo.ext.darkmode", "mivo.ext.focus", "mivo.ext.speedbadge", "mivo.ext.shield",
                         "mivo.ext.zenscroll"};
    for (std::size_t i = 0; i < builtIns.size(); ++i) {
        auto json = ExtensionCoding::encode(builtIns[i]);
        EXPECT_EQ(json["id"], ids[i]);
        // An explicit false is written out, whereas an absent isPinned leaves no key.
        EXPECT_EQ(json["isPinned"], false);
        EXPECT_EQ(json["isEnabled"], false);
        EXPECT_EQ(json["runAt"], "documentEnd");
        EXPECT_FALSE(json.contains("popupHTML"));
        // The first built-in carries a style sheet and no script; the other four carry a script
        // and no style sheet.
        bool isDarkMode = i == 0;
        EXPECT_EQ(json.contains("css"), isDarkMode);
        EXPECT_EQ(json.contains("js"), !isDarkMode);
    }
}
