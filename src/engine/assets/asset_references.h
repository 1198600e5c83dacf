#pragma once

#include "base/event.h"
#include "engine/assets/authored_value.h"

namespace hollin {

class AssetSource;

/// Looks in `home`, then in the loaded bundles, then in the built-in resources.
std::shared_ptr<Object> findAsset(AssetSource& home, const std::string& name, const TypeInfo& wanted);

/// Follows the references in a file of `source`, which must outlive the result. A missing asset is logged as a warning
/// and reads as absent.
AssetResolver referencesFrom(AssetSource& source);

using AtlasReply = Callback<void(std::shared_ptr<Object> atlas)>;

/// Raised with the name of an atlas that a file takes a sprite from and that is nowhere to be found. A listener
/// loads it and replies before it returns.
Event<const std::string&, AtlasReply>& atlasRequested();

}  // namespace hollin
