#pragma once

#include <string>

#include "engine/scene/component.h"

// The small components of the built-in start views.

namespace hollin {

class Image;
class Text;

/// Fades the splash picture in and out, and destroys its view after four seconds.
class UI_GameSplash : public Component {
public:
    Handle<SceneObject> m_EngineLogo;
    Handle<SceneObject> m_TextImageGo;

private:
    void onStart() override { startRoutine(play()); }

    Routine play();
};

/// A progress bar with a state text and a percentage.
class UI_UpdateLoading : public Component {
public:
    Handle<Image> processBar;
    Handle<Text> stateInfo;
    Handle<Text> percentInfo;

    /// `state` runs from 0 to 1.
    void SetPrecess(const std::string& info, float state);

private:
    void onStart() override;
};

/// Shows the client's version.
class StartBack : public Component {
public:
    Handle<Text> verText;

private:
    void onStart() override;
};

/// Turns its object about z for ever.
class TDoRotation : public Component {
public:
    float duration = 1;  ///< Seconds per turn.

private:
    void onStart() override;
};

}  // namespace hollin
