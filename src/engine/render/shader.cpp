/*
 * Finds shaders by name, numbers their properties and compiles them on demand. The first lookup
 * reads every .glsl file under the built-in shaders folder into a process-wide library, without
 * compiling. program() later builds the device's version once and remembers failure as well as
 * success.
 */
#include "engine/render/shader.h"

#include <map>

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "engine/assets/built_in_folder.h"
#include "engine/host/log.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_source.h"
#include "engine/render/window.h"

namespace hollin {
namespace {

struct PropertyNumbers {
    // These two must come out as 0 and 1, the numbers that PropertyId's constants hold. New names
    // take the table's size as their number, so the first one gets 2.
    std::map<std::string, int, std::less<>> byName{{"_MainTex", PropertyId::mainTexture().number()},
                                                   {"_Color", PropertyId::color().number()}};
};

int numberOfProperty(std::string_view name) {
    if (contains(name, " ")) {
        // The second call finds no space left, so it goes one level deep: "_Rim Color" and
        // "_Rim_Color" share a number.
        return numberOfProperty(replaceAll(name, " ", "_"));
    }
    auto& numbers = processWide<PropertyNumbers>().byName;
    const auto found = numbers.find(name);
    return (found != numbers.end() ? found : numbers.emplace(name, numbers.size()).first)->second;
}

struct ShaderLibrary {
    ShaderLibrary() {
        const std::string folder = joinPath(builtInAssetsFolder(), "shaders");
        for (const std::string& file : listFiles(folder, Depth::Recursive)) {
            if (extensionOf(file) == ".glsl") {
                // Each file is guarded separately, so that a faulty one need not cost the others.
                runGuarded([&] { addFile(file, readTextFile(joinPath(folder, file))); });
            }
        }
    }

    void addFile(const std::string& file, std::string_view text) {
        for (ShaderSource& source : ShaderSource::parse(file, text)) {
            const auto shader = std::make_shared<Shader>(std::move(source));
            // The first holder keeps the name. The exception also ends this file, so its remaining
            // shaders are not added, while those before stay.
            if (!shaders.emplace(shader->name(), shader).second) {
                throw FormatError(concat(file, ": the name \"", shader->name(), "\" is taken"));
            }
        }
    }

    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

/// A script may destroy a shader that it has found, which must not take it from the rest of the client.
const std::shared_ptr<Shader>& revived(std::shared_ptr<Shader>& shader) {
    if (!shader->isAlive()) {
        // The parameter refers to the library's own entry, so later lookups find the replacement
        // too. It starts without a program and compiles again when needed.
        shader = std::make_shared<Shader>(shader->source());
    }
    return shader;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) : number_(numberOfProperty(name)) {}

Shader::Shader(ShaderSource source) : source_(std::make_unique<ShaderSource>(std::move(source))) {
    setName(source_->name);
}

// Defined here because the owning pointers need the complete ShaderSource and ShaderProgram, which
// the header only declares.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    auto& shaders = processWide<ShaderLibrary>().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : revived(found->second);
}

std::shared_ptr<Shader> Shader::get(std::string_view name) {
    if (std::shared_ptr<Shader> shader = find(name)) {
        return shader;
    }
    throw KeyError(concat("there is no shader ", quotedExcerptOf(name)));
}

std::vector<std::shared_ptr<Shader>> Shader::all() {
    std::vector<std::shared_ptr<Shader>> all;
    for (auto& [name, shader] : processWide<ShaderLibrary>().shaders) {
        all.push_back(revived(shader));
    }
    return all;
}

bool Shader::isSupported() {
    // Asking compiles the shader if nothing has yet, and so opens the window.
    return program() != nullptr;
}

int Shader::renderQueue() const {
    return source_->renderQueue;
}

bool Shader::hasProperty(PropertyId id) const {
    // The colour counts even when undeclared, since it then travels in the vertices.
    return id == PropertyId::color() || source_->findProperty(id);
}

std::optional<Vector4> Shader::defaultOf(PropertyId id) const {
    const ShaderSource::Property* property = source_->findProperty(id);
    return property ? property->initial : std::nullopt;
}

Shader* Shader::withinLod() {
    if (source_->lod <= globalMaximumLod) {
        return this;
    }
    const std::shared_ptr<Shader> fallback = find(source_->fallback);
    // Only a strictly lower level is followed, so fallbacks that name each other cannot loop.
    // Under a maximum of 200, levels 400, 300 and 150 lead to the third.
    return fallback && fallback->source_->lod < source_->lod ? fallback->withinLod() : nullptr;
}

const ShaderProgram* Shader::program() {
    if (!triedToCompile_) {
        Window::open();
        // Set before the attempt, so that a failing shader is neither compiled nor logged again on
        // every draw.
        triedToCompile_ = true;
        try {
            program_ = std::make_unique<ShaderProgram>(*source_);
        } catch (const FormatError& error) {
            Log::error(concat("The shader \"", name(), "\" does not compile: ", error.what()));
        }
    }
    return program_.get();
}

}  // namespace hollin
