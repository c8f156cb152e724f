/*
 * Two families of parsers read numbers, fields and lines out of a text that CP_InitWithChars sets
 * for all of them. Each call takes up where the last one stopped, so the helpers set the text once
 * and then read until a parser answers false. The CP_ parsers skip text between # marks, while the
 * CP2_ parsers read fields divided by white space.
 */
#include "framework/bridges/net/tokenizer.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::ElementsAre;

// The limit of four is needed because CP_ParseInt can succeed without moving on: "1 x2" gives 1
// and then a 0 at the x every time.
std::vector<int> Numbers(bool (*parse)(int*), const char* text, int length = 0) {
    CP_InitWithChars(text, length);
    std::vector<int> numbers;
    for (int value = 0; numbers.size() < 4 && parse(&value);) numbers.push_back(value);
    return numbers;
}

template <typename Parse>
std::vector<std::string> Texts(Parse parse, const char* text, std::size_t capacity = 64) {
    CP_InitWithChars(text, 0);
    std::vector<std::string> texts;
    for (std::string read; parse(&read, capacity);) texts.push_back(read);
    return texts;
}

// Gives CP2_ParseString the two-argument form that Texts calls, with the choice about blanks fixed
// beforehand.
auto Fields(bool keepBlanks) {
    return [=](std::string* token, std::size_t capacity) { return CP2_ParseString(token, capacity, keepBlanks); };
}

TEST(TokenizerTest, ReadsLooseText) {
    // The unclosed # hides the rest of the text, so 78 is not read.
    EXPECT_THAT(Numbers(CP_ParseInt, "#a# 12 #34# 56 #78"), ElementsAre(12, 56));
    EXPECT_THAT(Numbers(CP_ParseInt, "-5"), ElementsAre(0, 5));
    EXPECT_THAT(Numbers(CP_ParseInt, "1 x2"), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(Numbers(CP_ParseInt, "2147483648 7"), ElementsAre(INT_MAX, 7));
    EXPECT_THAT(Numbers(CP_ParseInt, nullptr, 5), ElementsAre());
    EXPECT_THAT(Texts(CP_ParseLine, "#link#\na#b \r\n //c"), ElementsAre("a#b ", "c"));
}

TEST(TokenizerTest, ReadsFields) {
    EXPECT_THAT(Numbers(CP2_ParseInt, "1\t\r\n 22 -3"), ElementsAre(1, 22));
    EXPECT_THAT(Numbers(CP2_ParseInt, "12345", /*length=*/2), ElementsAre(12));
    EXPECT_THAT(Numbers(CP2_ParseInt, "99999999999 3"), ElementsAre(INT_MAX, 3));
    EXPECT_THAT(Texts(Fields(false), "Ann Lee\tse"), ElementsAre("Ann", "Lee", "se"));
    // Here only the tab divides fields: the blank before it belongs to the name, while the one
    // after it is skipped.
    EXPECT_THAT(Texts(Fields(true), "Ann Lee \t se"), ElementsAre("Ann Lee ", "se"));
    EXPECT_THAT(Texts(Fields(true), "\nAnn"), ElementsAre());
    // A capacity of 4 leaves room for three characters. The rest of the field is dropped and does
    // not come back as the next one.
    EXPECT_THAT(Texts(Fields(false), "abcdef g", /*capacity=*/4), ElementsAre("abc", "g"));
    EXPECT_THAT(Texts(CP2_ParseLine, "\na\r\n\r\n b \r\n"), ElementsAre("", "a", " b "));
}

}  // namespace
