#pragma once
// One list of fields per record drives reading, writing, copying and comparing it.
//
// A record lists its authored fields once:
//
//     struct PullIn {
//         glm::vec3 position{};
//         float speed = 50;
//         RunTime<bool> applied;  // state the game writes while it plays
//
//         template <class V> void VisitFields(V& v) { v("position", position); v("speed", speed); }
//         template <class V> void VisitRuntime(V& v) { v("applied", applied); }
//     };
//
// Visitable field types: bool, int, float, std::string, content enumerations, glm vectors,
// records (anything with VisitFields), std::vector and std::optional of visitable types,
// platform::AssetHandle (engine assets, by path) and DataRef (other data assets, by path).
// Run-time values are wrapped in RunTime, whose copies start at the default again; only the copy
// by serialising reads and writes them, through VisitRuntime.
#include <type_traits>
#include <utility>

namespace arvex {

// A value the game writes while it plays, never authored. Copying a record copies the authored
// fields and restarts these, so every execution of a copied move or character starts fresh.
// Moving keeps them: a record that moves (a list growing) is still the same record.
template <class T>
class RunTime {
public:
    RunTime() = default;
    RunTime(const RunTime&) : value_{} {}
    RunTime(RunTime&&) = default;
    RunTime& operator=(const RunTime&) {
        value_ = T{};
        return *this;
    }
    RunTime& operator=(RunTime&&) = default;
    RunTime& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

// Stands in for any visitor when asking whether a type lists fields.
struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};

template <class T>
concept HasFields = requires(T& record, FieldProbe& probe) { record.VisitFields(probe); };

template <class T>
concept HasRuntime = requires(T& record, FieldProbe& probe) { record.VisitRuntime(probe); };

template <class T>
struct IsRunTime : std::false_type {};
template <class T>
struct IsRunTime<RunTime<T>> : std::true_type {};

// Visits the fields of a record that is only read (writing, comparing): the list is declared
// once, on the non-const record, and a reading visitor never changes what it is handed.
template <class T, class V>
void VisitFieldsOf(const T& record, V& visitor) {
    const_cast<T&>(record).VisitFields(visitor);
}
template <class T, class V>
void VisitRuntimeOf(const T& record, V& visitor) {
    if constexpr (HasRuntime<T>) const_cast<T&>(record).VisitRuntime(visitor);
}

}  // namespace arvex
