/*
 * Writing wraps the offers' state in its own block; reading selects no block here and passes the
 * body on as it came.
 */
#include "social/shop/OffersBlock.h"

#include "engine/files/DescWriter.h"
#include "social/SocialServices.h"

namespace {
constexpr const char* OffersTag = "<Offers>";
}  // namespace

void WriteOffersBlock(DescWriter& settings) {
  DescWriter block;
  settings.BeginBlock(block, OffersTag);
  OffersInstance.Write(block);
  settings.EndBlock(block);
}

void ReadOffersBlock(const DescDocument& body) { OffersInstance.Read(body); }
