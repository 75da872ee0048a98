/*
 * Reads JSON through a pointer that may be null, so a missing member or a wrong type gives an
 * empty field or false, not an exception. Lookups can therefore be chained and tested once at the
 * end. The getters leave the output untouched on failure.
 */
#include "social/json/JsonField.h"

#include <json/json.h>

// True only for a JSON null that is present; a missing field gives false.
bool JsonField::IsNull() const { return Value && Value->isNull(); }

bool JsonField::IsArray() const { return Value && Value->isArray(); }

bool JsonField::IsObject() const { return Value && Value->isObject(); }

JsonField JsonField::Member(const char* name) const {
  // jsoncpp's own member lookup throws on anything but an object or null.
  if (!IsObject()) return JsonField();
  return JsonField(Value->find(name, name + std::char_traits<char>::length(name)));
}

JsonField JsonField::Element(unsigned index) const {
  if (!IsArray() || index >= Value->size()) return JsonField();
  return JsonField(&(*Value)[index]);
}

unsigned JsonField::Size() const { return IsArray() ? Value->size() : 0; }

bool JsonField::GetString(std::string& out) const {
  if (!Value || !Value->isString()) return false;
  out = Value->asString();
  return true;
}

bool JsonField::IsInteger() const {
  // Compares the stored type because jsoncpp's isInt also accepts a real such as 3.0.
  return Value && (Value->type() == Json::intValue || Value->type() == Json::uintValue);
}

bool JsonField::GetInt(int& out) const {
  // An integer too large for int is refused, not cut off.
  if (!IsInteger() || !Value->isInt()) return false;
  out = Value->asInt();
  return true;
}

bool JsonField::GetInt64(std::int64_t& out) const {
  if (!IsInteger() || !Value->isInt64()) return false;
  out = Value->asInt64();
  return true;
}

bool JsonField::GetBool(bool& out) const {
  if (!Value || !Value->isBool()) return false;
  out = Value->asBool();
  return true;
}
