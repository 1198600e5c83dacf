#include "engine/render/shader_source.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hollin {
namespace {

using Words = std::vector<std::string>;

/// Split at blanks, except within double quotes.
Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

/// The place of `word` among the choices, as an enumerator or a truth value.
template <class T>
T choose(const std::string& word, std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw FormatError("\"" + word + "\" is not one of its choices");
    }
    // The position becomes the value, so each list must keep its enumerators' order. For culling,
    // "off" is 0 and so false, "back" is 1 and so true.
    return static_cast<T>(found - choices.begin());
}

class ShaderParser {
public:
    void readLine(const std::string& line) {
        // Only a directive at the very start of the line counts; an indented one is kept as code.
        const bool isPragma = line.starts_with("#pragma ");
        if (isPragma) {
            readPragma(wordsOf(line));
        } else if (line.starts_with("uniform ")) {
            declareUniforms(line);
        }
        // Each stage keeps a line for every line of the file, so that the compiler's messages point into it.
        shared_.fragmentCode += isPragma || isInVertexStage_ ? "\n" : line + "\n";
        vertexCode_ += isPragma || !isInVertexStage_ ? "\n" : line + "\n";
    }

    std::vector<ShaderSource> finish() {
        // A file without vertex code has gathered only line breaks here. An empty text tells the
        // program builder to use its own displace().
        shared_.vertexCode = trim(vertexCode_).empty() ? "" : vertexCode_;
        std::vector<ShaderSource> sources;
        for (const Words& words : names_) {
            ShaderSource& source = sources.emplace_back(shared_);
            source.name = words.front();
            for (const std::string& definition : std::span(words).subspan(1)) {
                // The word FAST=1 becomes "#define FAST 1", and FAST alone becomes "#define FAST".
                source.definitions += "#define " + replaceAll(definition, "=", " ") + "\n";
            }
        }
        return sources;
    }

private:
    void readPragma(const Words& words) {
        const std::string& key = words.at(1);
        if (key == "vertex" || key == "fragment") {
            isInVertexStage_ = key == "vertex";
            return;
        }
        const std::string& value = words.at(2);
        if (key == "name") {
            names_.emplace_back(words.begin() + 2, words.end());
        } else if (key == "default") {
            setDefault(value, std::span(words).subspan(3));
        } else {
            readSetting(key, value);
        }
    }

    void readSetting(const std::string& key, const std::string& value) {
        if (key == "queue") {
            shared_.renderQueue = parseInt(value);
        } else if (key == "blend") {
            shared_.blend = choose<Blend>(value, {"off", "alpha", "additive", "multiply"});
        } else if (key == "depth") {
            shared_.depth = choose<DepthUse>(value, {"off", "test", "write"});
        } else if (key == "cull") {
            shared_.cullsBack = choose<bool>(value, {"off", "back"});
        } else if (key == "lod") {
            shared_.lod = parseInt(value);
        } else if (key == "fallback") {
            shared_.fallback = value;
        } else if (key == "next") {
            shared_.nextPass = value;
        } else {
            throw FormatError("there is no such setting");
        }
    }

    void setDefault(PropertyId id, std::span<const std::string> numbers) {
        // Missing numbers count as 0, so "default _Color 1 0.5" gives (1, 0.5, 0, 0).
        const auto numberAt = [&](std::size_t i) { return i < numbers.size() ? parseFloat(numbers[i]) : 0.0f; };
        declare(id).initial = Vector4{numberAt(0), numberAt(1), numberAt(2), numberAt(3)};
    }

    void declareUniforms(const std::string& line) {
        // "uniform vec4 _Color, _Glow;" splits into four words, and the properties begin at the
        // third. Whatever follows the semicolon is ignored.
        const Words words = splitAtAny(line.substr(0, line.find(';')), " ,", EmptyParts::Drop);
        for (std::size_t i = 2; i < words.size(); ++i) {
            declare(words[i]);
        }
    }

    // A default and a uniform line for the same property meet in one entry, in either order. The
    // reference holds only until the next call, which may move the list.
    ShaderSource::Property& declare(PropertyId id) {
        const auto found = std::ranges::find(shared_.properties, id, &ShaderSource::Property::id);
        return found == shared_.properties.end() ? shared_.properties.emplace_back(ShaderSource::Property{id}) : *found;
    }

    ShaderSource shared_;
    std::string vertexCode_;
    std::vector<Words> names_;
    bool isInVertexStage_ = false;
};

}  // namespace

std::vector<ShaderSource> ShaderSource::parse(const std::string& fileName, std::string_view text) {
    ShaderParser parser;
    for (const std::string& line : split(text, "\n")) {
        try {
            parser.readLine(line);
        } catch (const std::exception& error) {
            throw FormatError(concat(fileName, ": cannot read \"", line, "\": ", error.what()));
        }
    }
    std::vector<ShaderSource> sources = parser.finish();
    if (sources.empty()) {
        throw FormatError(fileName + ": the shader has no name");
    }
    return sources;
}

// The pointer leads into the property list and is valid only while that list is unchanged.
const ShaderSource::Property* ShaderSource::findProperty(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace hollin
