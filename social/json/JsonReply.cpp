#include "social/json/JsonReply.h"

#include <json/json.h>

#include <exception>

JsonReply::JsonReply(const std::string& text) {
  auto root = std::make_unique<Json::Value>();
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  std::string errors;
  bool parsed = false;
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), root.get(), &errors);
  } catch (const std::exception&) {
    // jsoncpp throws, rather than failing, on a text nested deeper than its limit.
    parsed = false;
  }
  if (parsed) RootValue = std::move(root);
}

JsonReply::~JsonReply() = default;
