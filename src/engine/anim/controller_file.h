#pragma once

#include <memory>

namespace hollin {

class Object;
struct AssetFile;

/// Reads a ".controller" file, for the table of asset kinds. docs/content.md has the form.
std::shared_ptr<Object> loadControllerFile(const AssetFile& file);

}  // namespace hollin
