#pragma once

#include <optional>
#include <random>
#include <string>

#include "abuse/PlainGrid.h"

namespace tolvan {

// An argument as a host passes it.
struct Arg {
    enum class Kind { Missing, Text, Number, CategoryObject } Kind = Kind::Missing;
    std::wstring Text;
    int Number = 0;  // A position from 1, or the position of the category whose object is passed.
};

enum class Op {
    AddProperty,     // Text: key, Name; A: value, B: category
    RemoveProperty,  // A: key or position
    FindProperty,    // A
    PropertyExists,  // A
    ClearProperties,
    AddCategory,     // Text: key, Name; Number: opened
    RemoveCategory,  // A
    ClearCategories,
    AddMember,       // Target: list; Text: item; A: key, B: before, C: after
    RemoveMember,    // Target, A
    FindMember,      // Target, A
    WalkMembers,     // Target: For Each and Count
    SetKey,          // Target: property; Text
    SetName,         // Target: property; Text
    SetCategory,     // Target: property; A
    SetCategoryKey,  // Target: category; Text
    SetOpened,       // Target: category; Number
    Update,          // Target: 1 to walk the rows afterwards
    SetOrderStyle,   // Number; Target as for Update
    SaveAndReadDataFile,
    ExportAndImportIni,
    Fill,         // Number: properties, Target: categories; Text: a prefix for their keys
    FillMembers,  // Target: list; Number: entries; Text: a prefix for their keys, Name: a key to repeat
};

// One call or a few of a host, as data, so that a failing sequence can be run again without some of its
// steps. A target that no longer exists makes the step do nothing.
struct Step {
    Op Op = Op::Update;
    size_t Target = 0;
    std::wstring Text, Name;
    int Number = 0;
    Arg A, B, C;
};

std::string Describe(const Step& step);

// Picks steps that mostly make sense for the grid as the model has it, and sometimes do not.
class StepMaker {
public:
    explicit StepMaker(unsigned seed) : m_Engine(seed) {}

    Step Next(const plain::Grid& grid);

private:
    // A list that the next steps mostly work on, near its end, for a while.
    struct Focus {
        const plain::MemberList* List = nullptr;
        int Steps = 0;
    };

    int Below(int limit) { return static_cast<int>(m_Engine() % static_cast<unsigned>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }
    std::wstring Fresh(const wchar_t* prefix) { return prefix + std::to_wstring(++m_Made); }
    std::wstring SomeName();
    std::wstring AnyCase(std::wstring key);
    template <class T>
    Arg IndexIn(const std::vector<T>& items);
    Arg CategoryArgument(const plain::Grid& grid);
    Arg MemberIndex(const plain::MemberList& list);
    Arg Value();
    Step ListStep(const plain::Grid& grid);
    std::optional<size_t> Focused(const plain::Grid& grid);
    Step DeepListStep(const plain::Grid& grid, size_t target);
    Arg NearTheEnd(int count);
    std::wstring MemberText(const plain::Grid& grid, const plain::MemberList& list);
    Step ItemStep(const plain::Grid& grid);

    std::mt19937 m_Engine;
    int m_Made = 0;
    Focus m_Focus;
};

}  // namespace tolvan
