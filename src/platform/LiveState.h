#pragma once

#include <string_view>

#include "platform/Math.h"

namespace Platform {

// What a component shows of its running state in a state dump, beside its scene-set fields.
// Inside a list the key is ignored.
class LiveStateWriter {
public:
    virtual void Bool(std::string_view key, bool value) = 0;
    virtual void Number(std::string_view key, double value) = 0;
    virtual void Text(std::string_view key, std::string_view value) = 0;
    virtual void Null(std::string_view key) = 0;
    virtual void Vector(std::string_view key, Vector3 value) = 0;
    virtual void BeginList(std::string_view key) = 0;
    virtual void EndList() = 0;

protected:
    ~LiveStateWriter() = default;
};

}  // namespace Platform
