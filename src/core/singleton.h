#pragma once

#include <memory>
#include <mutex>

namespace hollin {

/// The base of a class with one process-wide instance, made on first use from any thread.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    /// The reference lasts until the instance is replaced.
    static T& Instance() {
        const std::lock_guard lock(sync);
        if (!mInstance) {
            mInstance = std::make_shared<T>();
        }
        return *mInstance;
    }

    static void setInstance(std::shared_ptr<T> instance) {
        const std::lock_guard lock(sync);
        mInstance.swap(instance);
    }

    virtual void Dispose() {}

private:
    static inline std::shared_ptr<T> mInstance;
    static inline std::mutex sync;
};

}  // namespace hollin
