#pragma once

#include <cstdint>
#include <string>

namespace Json {
class Value;
}

// A view of one value of a parsed reply (see JsonReply), or of nothing. A member or element that
// is missing, or asked of a value of another kind, is absent; a getter asked for another kind than
// the value holds answers false and leaves its output unchanged. So an unexpected reply is read as
// a reply with less in it and never throws. The view lives no longer than its JsonReply.
class JsonField {
 public:
  JsonField() = default;
  explicit JsonField(const Json::Value* value) : Value(value) {}

  bool IsPresent() const { return Value != nullptr; }
  // Present and JSON null.
  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  // Absent unless this is an object holding the member.
  JsonField Member(const char* name) const;
  bool HasMember(const char* name) const { return Member(name).IsPresent(); }
  // Absent unless this is an array long enough.
  JsonField Element(unsigned index) const;
  // The number of elements of an array; 0 for anything else.
  unsigned Size() const;

  // Only a JSON string.
  bool GetString(std::string& out) const;
  // Only a JSON integer in the range of the type; 42.0 is a number, not an integer.
  bool GetInt(int& out) const;
  bool GetInt64(std::int64_t& out) const;
  // Only true or false.
  bool GetBool(bool& out) const;

 private:
  bool IsInteger() const;

  const Json::Value* Value = nullptr;
};
