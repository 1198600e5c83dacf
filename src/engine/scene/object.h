#pragma once

#include <memory>
#include <string>

#include "base/any_object.h"
#include "base/handle.h"

namespace hollin {

/// A named thing of the engine that can be destroyed: a scene object, a component or an asset.
class Object : public AnyObject {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    int instanceId() const { return instanceId_; }
    bool isAlive() const { return *alive_; }

    Lifetime lifetime() const final { return alive_; }
    std::string displayText() const override;

protected:
    void endLifetime() { *alive_ = false; }

private:
    friend void destroyNow(Handle<Object> object);

    /// Ends the object. Callbacks may ask for that again while it runs.
    virtual void tearDown() = 0;

    std::shared_ptr<bool> alive_;
    int instanceId_;
    std::string name_;
};

/// Content that is shared through `shared_ptr`: a texture, a sound, a material. Destroying it drops its payload and
/// makes it read as absent, whoever still holds it.
class Asset : public Object {
private:
    virtual void releasePayload() {}

    void tearDown() final {
        endLifetime();
        releasePayload();
    }
};

/// False for an empty pointer and for a destroyed object.
template <class T>
bool isPresent(const std::shared_ptr<T>& object) {
    return object && object->isAlive();
}

/// Destroys the object at the end of the frame, or of the first frame after `delay` seconds of game time. Like
/// `destroyNow`, it does nothing for an absent one.
void destroy(Handle<Object> object, float delay = 0);

/// Destroys the object before returning. The memory of scene objects and components stays valid until the frame ends.
void destroyNow(Handle<Object> object);

/// For the frame loop: carries out the destroys that are due.
void runDeferredDestroys();

}  // namespace hollin
