#include "binding/registry.h"
#include "data/array_holders.h"
#include "data/bit_op.h"
#include "data/package_file.h"
#include "data/string_buffer.h"
#include "data/user_prefs.h"

namespace hollin {

void describeByteStream(Registry& registry);
void describeConnection(Registry& registry);

namespace {

template <class Holder>
void describeHolder(Registry& registry, std::string_view name) {
    registry.object<Holder>(name)
        .template constructor<>()
        .template constructor<int>("count")
        .template property<&Holder::data>("data")
        .template function<&Holder::length>("length")
        .template indexer<&Holder::get, &Holder::set>("index");
}

/// The values of a format given all at once, as a native array or a Lua sequence.
struct FormatValues {
    Array<Any> values;
};

std::string formatSequence(std::string format, FormatValues values) {
    return StringBuffer::format(std::move(format), values.values);
}

std::string formatValues(std::string format, VariableArguments values) {
    return StringBuffer::format(std::move(format), Array<Any>(std::move(values)));
}

}  // namespace

template <>
struct Convert<FormatValues> {
    static constexpr Nil nil = Nil::Refused;

    static Fit fit(lua_State* lua, int index) {
        if (storageAt<Array<Any>::Storage>(lua, index)) {
            return Fit::Exact;
        }
        if (!lua_istable(lua, index)) {
            return Fit::None;
        }
        // A table with a metatable, such as a vector, is one value that formats as its text.
        const bool isValue = lua_getmetatable(lua, index) != 0;
        if (isValue) {
            lua_pop(lua, 1);
        }
        return isValue ? Fit::None : Fit::Convertible;
    }

    static FormatValues get(lua_State* lua, int index) { return {Convert<Array<Any>>::get(lua, index)}; }
};

template <>
struct ScriptType<FormatValues> : ScriptType<Array<Any>> {};

namespace {

void describeValueHolders(Registry& registry) {
    describeHolder<ByteArray>(registry, "ByteArray");
    describeHolder<ShortArray>(registry, "ShortArray");
    describeHolder<IntArray>(registry, "IntArray");
    describeHolder<FloatArray>(registry, "FloatArray");
    describeHolder<StringArray>(registry, "StringArray");

    registry.object<StringBuffer>("StringBuffer")
        .constructor<int>("initCap")
        .function<&StringBuffer::append>("append", "text")
        .function<&StringBuffer::appendInt>("appendInt", "value")
        .function<&StringBuffer::toString>("toString")
        .function<&formatSequence>("format", "str, args")
        .function<&formatValues>("format", "str");

    registry.object<BitOp>("BitOp")
        .constructor<>()
        .function<&BitOp::lshift>("lshift", "value, shift")
        .function<&BitOp::rshift>("rshift", "value, shift")
        .function<&BitOp::band>("band", "a, b")
        .function<&BitOp::bor>("bor", "a, b")
        .function<&BitOp::bnot>("bnot", "value");
}

void describePackageFile(Registry& registry) {
    registry.object<PackageFileItem>("PackageFileItem")
        .constructor<>()
        .property<&PackageFileItem::name>("name")
        .property<&PackageFileItem::data>("data");

    registry.object<PackageFile>("PackageFile")
        .constructor<>()
        .property<&PackageFile::name>("name")
        .property<&PackageFile::version>("version")
        .property<&PackageFile::files>("files")
        .property<&PackageFile::fileMap>("fileMap")
        .function<overload<const std::string&>(&PackageFile::Load)>("Load", "path")
        .function<refusingNil<overload<Bytes>(&PackageFile::Load)>>("Load", "content")
        .function<&PackageFile::Load2>("Load2", "path")
        .function<&PackageFile::LoadFromApp>("LoadFromApp", "path")
        .function<&PackageFile::GetBytes>("GetBytes")
        .function<overload<const std::string&>(&PackageFile::Save)>("Save", "path")
        .function<&PackageFile::GetFiles>("GetFiles")
        .function<&PackageFile::GetFileCount>("GetFileCount")
        .function<&PackageFile::GetFile>("GetFile", "index")
        .function<&PackageFile::FindFile>("FindFile", "itemName")
        .function<&PackageFile::AddFile>("AddFile", "itemName, data")
        .function<&PackageFile::RemoveFile>("RemoveFile", "index");
}

void describeUserPrefs(Registry& registry) {
    registry.object<UserPrefs>("UserPrefs")
        .constructor<>()
        .constructor<const std::string&>("fileName")
        .function<overload<>(&UserPrefs::Exist)>("Exist")
        .function<overload<const std::string&>(&UserPrefs::Exist)>("Exist", "path")
        .function<&UserPrefs::Load>("Load")
        .function<&UserPrefs::Save>("Save")
        .function<&UserPrefs::HasKey>("HasKey", "key")
        .function<&UserPrefs::DeleteKey>("DeleteKey", "key")
        .function<&UserPrefs::DeleteAll>("DeleteAll")
        .function<&UserPrefs::GetString>("GetString", "key, fallback")
        .defaults(nullptr)
        .function<&UserPrefs::GetInt>("GetInt", "key, fallback")
        .defaults(0)
        .function<&UserPrefs::GetFloat>("GetFloat", "key, fallback")
        .defaults(0)
        .function<&UserPrefs::GetIntArr>("GetIntArr", "key, fallback")
        .function<&UserPrefs::SetString>("SetString", "key, value")
        .function<&UserPrefs::SetInt>("SetInt", "key, value")
        .function<&UserPrefs::SetFloat>("SetFloat", "key, value")
        .function<&UserPrefs::SetIntArray>("SetIntArray", "key, values")
        .function<&UserPrefs::SetFloatArray>("SetFloatArray", "key, values");
}

}  // namespace

void describeData(Registry& registry) {
    describeByteStream(registry);
    describeValueHolders(registry);
    describePackageFile(registry);
    describeUserPrefs(registry);
    describeConnection(registry);
}

}  // namespace hollin
