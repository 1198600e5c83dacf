#pragma once

#include <memory>
#include <string>

// The loaders of pictures, atlases, materials and meshes, for the table of asset kinds. docs/content.md has the forms.

namespace hollin {

class Object;
struct AssetFile;
struct TypeInfo;

std::shared_ptr<Object> loadTextureFile(const AssetFile& file);

/// A whole picture as a sprite, over the texture that its file also loads as.
std::shared_ptr<Object> loadSpriteFile(const AssetFile& file);

std::shared_ptr<Object> loadAtlasFile(const AssetFile& file);
std::shared_ptr<Object> loadMaterialFile(const AssetFile& file);
std::shared_ptr<Object> loadMeshFile(const AssetFile& file);

std::shared_ptr<Object> findSpriteInAtlas(Object& atlas, const std::string& name);

/// What a content file can name although no file holds it: a shader, a primitive's mesh, or the default material of
/// meshes, "Default-Material". Null for any other name or class.
std::shared_ptr<Object> findBuiltInArt(const std::string& name, const TypeInfo& wanted);

}  // namespace hollin
