/*
 * Pins how JSON replies are read: JsonReply parses a text, and JsonField steps from its root
 * through members and elements to a typed value. A step that leads nowhere gives an absent field
 * on which further steps and reads still work, so callers can chain without checks. A read reports
 * success by its return value and leaves the output alone on failure. The table tests show this by
 * presetting the output and comparing it afterwards.
 */
#include "social/json/JsonField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "social/json/JsonReply.h"

namespace {

// One reply with a value of each kind the tests need; the compiler joins the two raw literals into
// a single text.
const char* const Reply =
    R"({"name": "Anna", "count": 42, "big": 5000000000, "ratio": 42.0, "on": true, "none": null,)"
    R"( "list": [7, "x"], "user": {"id": "17"}})";

struct StringCase {
  const char* Label;
  const char* Path;  // members joined by "." ; "#N" takes element N
  bool Found;
  const char* Value;
};

// Follows a path one step at a time: "user.id" gives Member("user"), then Member("id"). "list.#1"
// gives Member("list"), then Element(1). The break after the last step ends the loop. Names that
// contain a dot or start with "#" cannot be written in this notation, and std::stoi throws if no
// number follows the "#".
JsonField Walk(JsonField field, const std::string& path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('.', start);
    std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    field = step[0] == '#' ? field.Element(static_cast<unsigned>(std::stoi(step.substr(1)))) : field.Member(step.c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return field;
}

TEST(JsonField, AStringIsReadOnlyFromAString) {
  JsonReply reply(Reply);
  ASSERT_TRUE(reply.Parsed());
  const StringCase cases[] = {
      {"a string member", "name", true, "Anna"},
      {"a nested member", "user.id", true, "17"},
      {"an element", "list.#1", true, "x"},
      {"a number is no string", "count", false, "preset"},
      {"null is no string", "none", false, "preset"},
      {"a member of a string", "name.first", false, "preset"},
      {"a member of an array", "list.id", false, "preset"},
      {"an element of an object", "user.#0", false, "preset"},
      {"an element past the end", "list.#2", false, "preset"},
      {"a missing member", "missing", false, "preset"},
      {"a member of a missing member", "missing.id", false, "preset"},
  };
  for (const StringCase& c : cases) {
    // Set afresh for each case, so a failed read that wrote to the output would show.
    std::string out = "preset";
    EXPECT_EQ(Walk(reply.Root(), c.Path).GetString(out), c.Found) << c.Label;
    EXPECT_EQ(out, c.Value) << c.Label;
  }
}

// The kind of number counts, not just its value: 42.0 is refused although it is whole. 5000000000
// lies above the 2147483647 of a 32-bit int, so GetInt refuses it while GetInt64 reads it.
TEST(JsonField, AnIntegerIsReadOnlyFromAnIntegerInRange) {
  JsonReply reply(Reply);
  struct IntCase {
    const char* Label;
    const char* Path;
    bool Found;
    int Value;
  };
  const IntCase cases[] = {
      {"an integer", "count", true, 42},
      {"an integer element", "list.#0", true, 7},
      {"a number with a fraction part", "ratio", false, -1},
      {"beyond int", "big", false, -1},
      {"a string", "name", false, -1},
      {"a boolean", "on", false, -1},
      {"an object", "user", false, -1},
  };
  for (const IntCase& c : cases) {
    int out = -1;
    EXPECT_EQ(Walk(reply.Root(), c.Path).GetInt(out), c.Found) << c.Label;
    EXPECT_EQ(out, c.Value) << c.Label;
  }
  std::int64_t wide = 0;
  EXPECT_TRUE(reply.Root().Member("big").GetInt64(wide));
  EXPECT_EQ(wide, 5000000000);
}

TEST(JsonField, ABooleanIsReadOnlyFromTrueOrFalse) {
  JsonReply reply(Reply);
  bool out = false;
  EXPECT_TRUE(reply.Root().Member("on").GetBool(out));
  EXPECT_TRUE(out);
  out = false;
  EXPECT_FALSE(reply.Root().Member("count").GetBool(out)) << "1 is a number, not a boolean";
  EXPECT_FALSE(reply.Root().Member("name").GetBool(out));
  EXPECT_FALSE(out);
}

TEST(JsonField, SizeAndKindsAnswerForWhatIsThere) {
  JsonReply reply(Reply);
  EXPECT_EQ(reply.Root().Member("list").Size(), 2u);
  EXPECT_EQ(reply.Root().Member("user").Size(), 0u) << "an object has no elements";
  EXPECT_EQ(reply.Root().Member("missing").Size(), 0u);
  EXPECT_TRUE(reply.Root().Member("none").IsNull());
  EXPECT_TRUE(reply.Root().Member("none").IsPresent());
  EXPECT_FALSE(reply.Root().Member("missing").IsNull()) << "absent is not null";
  EXPECT_TRUE(reply.Root().HasMember("user"));
  EXPECT_FALSE(reply.Root().Member("list").HasMember("user"));
}

// The texts fail in different ways: nothing at all, an object left open, plain words, and a member
// without a value. Asking the absent root for a member must still work and give size 0.
TEST(JsonReply, ATextThatDoesNotParseHasNoRoot) {
  const char* const texts[] = {"", "{", "not json", "{\"a\": }"};
  for (const char* text : texts) {
    JsonReply reply(text);
    EXPECT_FALSE(reply.Parsed()) << text;
    EXPECT_FALSE(reply.Root().IsPresent()) << text;
    EXPECT_EQ(reply.Root().Member("data").Size(), 0u) << text;
  }
}

TEST(JsonReply, ATextNestedTooDeepIsRefusedWithoutThrowing) {
  // The brackets balance, 5000 open and 5000 closed, so the depth is the only ground for refusal.
  std::string deep(5000, '[');
  deep += std::string(5000, ']');
  JsonReply reply(deep);
  EXPECT_FALSE(reply.Parsed());
}

// A reply need not be an object. A root of null counts as parsed, which sets it apart from a text
// that failed.
TEST(JsonReply, NullAndArrayRootsParse) {
  JsonReply null("null");
  ASSERT_TRUE(null.Parsed());
  EXPECT_TRUE(null.Root().IsNull());
  JsonReply array("[1, 2, 3]");
  ASSERT_TRUE(array.Parsed());
  EXPECT_TRUE(array.Root().IsArray());
  EXPECT_EQ(array.Root().Size(), 3u);
}

}  // namespace
