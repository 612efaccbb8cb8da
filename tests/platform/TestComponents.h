/*
 * Supplies the component and asset types that engine tests attach to objects, with the shared log
 * they are judged by. A probe takes its label while it is being constructed and then appends one
 * line to the log for each lifecycle call, so a test compares the whole log with the order it
 * expects. Both the log and the next label last for the whole process, so tests have to clear the
 * one and restore the other. Types used by a single test register themselves through the template
 * near the end.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/World.h"

// Components used by the engine tests: they write their lifecycle calls to one log.
namespace TestTypes {

// The label the next Probe gets: Awake runs inside AddComponent, before a caller could set one.
inline std::string& NextLabel() {
    static std::string label = "probe";
    return label;
}

// A function-local static, so each source file that includes this header appends to and reads the
// same log.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Probe : public Platform::Component {
public:
    // Copied at construction, so changing NextLabel afterwards does not rename a probe that
    // already exists.
    std::string label = NextLabel();
    static void Describe(auto& t) { t.Field("label", &Probe::label); }

protected:
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void Update() override { Calls().push_back(label + ".Update"); }
    void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};

// Not a Component itself: it lets tests look a component up, or hold a Ref to it, by interface
// alone.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public Platform::Component, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

// Plum skips to 7, so a value differs from its position in the list, and code that mixes the two
// up gives a wrong result.
enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };

struct Pair {
    int layer = 0;
    float time = 0;
    static void Describe(auto& t) {
        t.Field("layer", &Pair::layer);
        t.Field("time", &Pair::time);
    }
};

class Speed : public Platform::DataAsset {
public:
    float _speed = 0;
    static void Describe(auto& t) { t.Field("_speed", &Speed::_speed); }
};

// One field of every kind the scene files carry.
class Everything : public Platform::Component {
public:
    bool _flag = false;
    // Starts at 10, so a field left untouched can be told from one set to 0.
    int _count = 10;
    float _delta = 0.5f;
    std::string _text;
    Fruit _fruit = Fruit::Apple;
    Platform::Vector2 _v2;
    Platform::Vector3 _v3;
    Platform::Color _color;
    Platform::LayerMask _mask;
    std::vector<float> _floats;
    std::vector<Pair> _pairs;
    Platform::Ref<Platform::Transform> _target;
    Platform::Ref<Probe> _probe;
    Platform::Ref<IGreeter> _greeter;
    Platform::Ref<Platform::GameObject> _object;
    Platform::Ref<Speed> _speed;
    std::vector<Platform::Ref<Platform::Transform>> _points;

    static void Describe(auto& t) {
        t.Field("_flag", &Everything::_flag);
        t.Field("_count", &Everything::_count);
        t.Field("_delta", &Everything::_delta);
        t.Field("_text", &Everything::_text);
        t.Field("_fruit", &Everything::_fruit);
        t.Field("_v2", &Everything::_v2);
        t.Field("_v3", &Everything::_v3);
        t.Field("_color", &Everything::_color);
        t.Field("_mask", &Everything::_mask);
        t.Field("_floats", &Everything::_floats);
        t.Field("_pairs", &Everything::_pairs);
        t.Field("_target", &Everything::_target);
        t.Field("_probe", &Everything::_probe);
        t.Field("_greeter", &Everything::_greeter);
        t.Field("_object", &Everything::_object);
        t.Field("_speed", &Everything::_speed);
        t.Field("_points", &Everything::_points);
    }
};

void Register();

// Registers a test-local component type the first time a test asks for it.
template <class T>
void RegisterOnce(const char* name) {
    // The slot is empty until the type is registered, so a later test asking for the same type
    // skips the call.
    if (!Platform::TypeSlot<T>::info) Platform::TypeRegistry::Instance().Register<T>(name);
}

}  // namespace TestTypes

// Stands outside TestTypes because a specialization must be declared in a namespace that encloses
// the template. A new Fruit value needs its entry here too.
template <>
struct Platform::EnumNames<TestTypes::Fruit> {
    static constexpr std::pair<std::string_view, TestTypes::Fruit> values[] = {
        {"Apple", TestTypes::Fruit::Apple}, {"Pear", TestTypes::Fruit::Pear}, {"Plum", TestTypes::Fruit::Plum}};
};
