/*
 * Checks the small helpers for numbers, random draws, geometry, strings and lists with fixed
 * inputs, mostly at their limits. The random test seeds its sequence itself, so the tests do not
 * depend on their order.
 */
#include <gmock/gmock.h>

#include <climits>
#include <vector>

#include "framework/util/geometry.h"
#include "framework/util/linked_list.h"
#include "framework/util/numbers.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"

namespace {

using testing::ElementsAre;

TEST(Numbers, DigitsAreGroupedAfterTheSign) {
    EXPECT_EQ(tsPrint(0, ','), "0");
    EXPECT_EQ(tsPrint(999, ','), "999");
    EXPECT_EQ(tsPrint(1234567, '.'), "1.234.567");
    EXPECT_EQ(tsPrint(1234567, 0), "1234567");
    EXPECT_EQ(tsPrint(-123, ','), "-123");
    EXPECT_EQ(tsPrint(INT_MIN, ','), "-2,147,483,648");
}

TEST(Numbers, ACounterSlowsAsItNearsItsTarget) {
    // The step depends on the distance left: 21 gives 1, 22 gives 11 and 1000 gives 111. In the
    // last row the distance itself does not fit an int.
    const struct {
        int current, target, next;
    } kSteps[] = {{5, 5, 5},
                  {3, 0, 2},
                  {0, 21, 1},
                  {0, 22, 11},
                  {0, 1000, 111},
                  {500, 0, 389},
                  {0, INT_MAX, 1111111},
                  {INT_MIN, INT_MAX, INT_MIN + 1111111}};
    for (const auto& step : kSteps) EXPECT_EQ(numberFlip(step.current, step.target), step.next) << step.target;
}

TEST(Random, EveryFormTakesOneDrawOfTheSameSequence) {
    SeedRand(113);
    const int raw[] = {Rand(0), Rand(0), Rand(0)};

    SeedRand(113);
    EXPECT_EQ(Rand(-7), raw[0] % 7);
    EXPECT_FALSE(OneIn(0));  // Draws nothing.
    // Scales the second raw draw into the range from -2 to 0. Had OneIn(0) drawn a number, raw[1]
    // would no longer match.
    EXPECT_FLOAT_EQ(Rand(-2.0f), static_cast<float>(raw[1] % 32000) / -16000);
    EXPECT_EQ(Rand(0), raw[2]);
}

TEST(Geometry, AnglesAndRotationAgree) {
    float x = 2;
    float y = 0;
    RotateVector(&x, &y, kPi / 3);
    EXPECT_NEAR(x, 1, 1e-5);
    EXPECT_NEAR(VectorToAngle(x, y), kPi / 3, 1e-5);
    EXPECT_EQ(VectorToAngle(0, 0), 0);
}

TEST(Strings, LongTextsAreNeverCut) {
    const std::string spaces(3000, ' ');
    EXPECT_EQ(FormatString("%s%03d", spaces.c_str(), 7), spaces + "007");
    EXPECT_EQ(URLEncodedString(spaces).size(), 9000);
    EXPECT_EQ(URLEncodedString("Az9 &\xE9"), "Az9%20%26%E9");
}

TEST(Strings, ValuesAreFoundByName) {
    // The name has to stand alone: xoffset is passed over, and blanks around the equals sign are
    // allowed.
    EXPECT_EQ(GetValueByName("char id=32 xoffset=1 x = 10\ty=2", "x", false), "10");
    EXPECT_EQ(GetValueByName("char id=32 x=10", "width", false), std::nullopt);
    EXPECT_EQ(GetValueByName("x=", "x", false), "");
    EXPECT_EQ(GetValueByName("<sprite name=\"big key.png\"/>", "name", true), "big key.png");
    EXPECT_EQ(GetValueByName("name=\"unclosed", "name", true), std::nullopt);
    EXPECT_EQ(GetValueByName("name=bare", "name", true), std::nullopt);
    EXPECT_TRUE(ContainsString("chars char id=1", "char"));
    EXPECT_FALSE(ContainsString("chars count=3", "char"));
}

TEST(Strings, Utf8BecomesLatin1UpToTheFirstBadSequence) {
    // Valid characters outside Latin-1, here the euro sign, are dropped along with the newline,
    // and reading goes on to the exclamation mark.
    EXPECT_EQ(UTF8ToExtendedASCII("Ren\xC3\xA9\n\xE2\x82\xAC!"), "Ren\xE9!");
    // A stray continuation byte, a cut sequence, an overlong form, a surrogate and a truncated
    // end. The z must not appear, since reading stops for good.
    for (const std::string bad : {"\x80z", "\xC3z", "\xC0\xAFz", "\xED\xA0\x80z", "\xE2\x82"}) {
        EXPECT_EQ(UTF8ToExtendedASCII("ok" + bad), "ok");
    }
}

TEST(Strings, PathsSplitAtTheLastSeparatorAndDot) {
    EXPECT_EQ(GetPath("levels/world1/level1.bin"), "levels/world1/");
    EXPECT_EQ(GetPath("level1.bin"), "");
    EXPECT_EQ(RemoveFileEnding("a.b.png"), "a.b");
    EXPECT_EQ(GetFileEnding("a.b.png"), ".png");
    EXPECT_EQ(RemoveFileEnding("plain"), "plain");
    EXPECT_EQ(GetFileEnding("plain"), "");
}

TEST(LinkedList, AWalkVisitsWhatIsAppendedUnderWay) {
    LinkedList<int> list;
    list.Append(3);
    for (const int value : list) {
        if (value > 1) list.Append(value - 1);
    }
    list.Prepend(1);
    // Of 1, 3, 2, 1 the first 1 goes, leaving 3, 2, 1; each is then logged as value * 10 + index.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(9));

    std::vector<int> walked;
    for (Traverser<int> walk(list); walk; walk.Next()) walked.push_back(*walk * 10 + walk.Index());
    EXPECT_THAT(walked, ElementsAre(30, 21, 12));
}

}  // namespace
