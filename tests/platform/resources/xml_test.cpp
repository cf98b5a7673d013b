/*
 * Checks that ParseXml reports trouble in the document's `error` and still hands over the elements
 * it had read. Lookups by name cover nested elements, in document order.
 */
#include "platform/resources/xml.h"

#include <gmock/gmock.h>

namespace gp {
namespace {

using testing::HasSubstr;

TEST(Xml, ReadsElementsInDocumentOrderWithTheirLines) {
    const XmlDocument document = ParseXml(
        "\xef\xbb\xbf<map>\r\n<!-- <item name='no'/> -->\r\n<group><item name='a &amp; b' note=''/></group>\r\n"
        "<item name='c'>one<![CDATA[<two>]]></item></map>");
    EXPECT_EQ(document.error, "");
    const auto items = document.All("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(document.First("item"), items[0]);
    EXPECT_EQ(items[0]->Attribute("name"), "a & b");
    EXPECT_EQ(items[0]->Attribute("note"), "");
    EXPECT_EQ(items[1]->Attribute("note"), std::nullopt);
    EXPECT_EQ(items[1]->text, "one<two>");
    EXPECT_EQ(items[0]->line, 3);
    EXPECT_EQ(items[1]->line, 4);
}

TEST(Xml, KeepsOnlyTheWholeTagsBeforeAnError) {
    for (const std::string fault : {"<item name='b", "<item name=b/>", "<item", "</other>", "<", "<!-- "}) {
        const XmlDocument document = ParseXml("<map><item name='a'/>\n" + fault);
        EXPECT_THAT(document.error, HasSubstr("line 2")) << fault;
        ASSERT_EQ(document.All("item").size(), 1u) << fault;
        EXPECT_EQ(document.First("item")->Attribute("name"), "a");
    }
    EXPECT_NE(ParseXml("").error, "");
}

TEST(Xml, RefusesEndlessNesting) {
    std::string text;
    // At 200,000 levels, a parser or destructor that calls itself for each level could run out of
    // stack.
    for (int i = 0; i < 200'000; ++i) text += "<a>";
    EXPECT_THAT(ParseXml(text).error, HasSubstr("nested too deeply"));
}

}  // namespace
}  // namespace gp
