#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace hollin {

/// The Windows dialogs for a file and a folder. They block while they are open. A failure is logged, and like a
/// cancelled dialog gives "".
class FolderBrowserHelper {
public:
    static const std::string_view IMAGEFILTER;
    static const std::string_view ALLFILTER;

    /// `filter` is labels and patterns in turn, with a NUL between them. Only a file that exists counts as chosen.
    static void SelectFile(const Callback<void(const std::string& path)>& callback,
                           std::string_view filter = ALLFILTER);

    static std::string GetPathFromWindowsExplorer(const std::string& dialogTitle);
    static void OpenFolder(const std::string& path);

    /// Shows each of the three once.
    static void Example();
};

/// Marks an object that the UI editor may change.
class CanEdit final : public Component {
public:
    std::string text;
};

}  // namespace hollin
