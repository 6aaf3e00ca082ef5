// Which addresses the network calls accept, and how a database node's answer becomes texts.
#include <string>

#include <gtest/gtest.h>

#include "platform/net/RealtimeDatabase.h"
#include "platform/net/WebAddress.h"

namespace arvex::platform {
namespace {

TEST(WebAddress, OnlyPlainHttpsAddressesPass) {
    struct Case {
        std::string address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com/banner.png", true},
        {"HTTPS://example.com", true},
        {"https://127.0.0.1:8443/ads?x=1#top", true},
        {"http://example.com/banner.png", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=1", false},
        {"https://user:secret@example.com/", false},
        {"https://example.com@evil.example/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nSet-Cookie", false},
        {"https://example.com\\@evil.example", false},
        {"https:///nohost", false},
        {"https://:443/", false},
        {"", false},
        {"https://example.com/" + std::string(WebAddress::kMaxLength, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebAddress::Refusal(c.address).empty(), c.accepted) << c.address;
    // The user-info check looks at the host part only: an @ later in the path is fine.
    EXPECT_EQ(WebAddress::Refusal("https://example.com/users/@me"), "");
}

TEST(RealtimeDatabase, ANodeAnswerBecomesTextsByKey) {
    const DatabaseSnapshot node = RealtimeDatabase::ParseNode(
        R"({"cpa": "true", "on": true, "off": false, "count": 3, "ratio": 0.5, "gone": null, "nested": {"a": 1}})");
    ASSERT_TRUE(node.ok);
    const std::map<std::string, std::string> expected = {
        {"cpa", "true"}, {"on", "True"}, {"off", "False"}, {"count", "3"}, {"ratio", "0.5"}, {"nested", R"({"a":1})"}};
    EXPECT_EQ(node.children, expected);

    // A node that does not exist reads as one without children.
    const DatabaseSnapshot missing = RealtimeDatabase::ParseNode("null");
    EXPECT_TRUE(missing.ok);
    EXPECT_TRUE(missing.children.empty());

    // A child nested as deep as content may be still reads; one far deeper (an answer well under the
    // download limit) is refused whole rather than written back out level by level.
    const auto nested = [](int levels) { return R"({"cpa": "true", "deep": )" + std::string(levels, '[') + std::string(levels, ']') + "}"; };
    EXPECT_EQ(RealtimeDatabase::ParseNode(nested(100)).children.at("deep"), std::string(100, '[') + std::string(100, ']'));
    for (const std::string& bad : {std::string(R"({"cpa": )"), std::string(R"(["true"])"), std::string(R"("true")"),
                                   std::string(), nested(100000)}) {
        const DatabaseSnapshot failed = RealtimeDatabase::ParseNode(bad);
        EXPECT_FALSE(failed.ok) << bad.substr(0, 40);
        EXPECT_FALSE(failed.error.empty()) << bad.substr(0, 40);
    }
}

}  // namespace
}  // namespace arvex::platform
