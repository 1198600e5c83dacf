#pragma once

namespace hollin {

/// The one `T` of the process, made on first use. It is never destructed, so that it may be used from any static
/// destructor. What must end at quit (threads, devices) ends in a shut-down hook of the frame loop.
template <class T>
T& processWide() {
    static T& instance = *new T();
    return instance;
}

}  // namespace hollin
