/*
 * Finds a kind name's index by exact, case-sensitive search: "askenergy" gives 1.
 */
#include "social/requests/RequestKindNames.h"

int RequestKindIndex(const std::string& name) {
  for (std::size_t kind = 0; kind < RequestKindNames.size(); ++kind) {
    if (name == RequestKindNames[kind]) return static_cast<int>(kind);
  }
  return OtherRequestKind;
}
