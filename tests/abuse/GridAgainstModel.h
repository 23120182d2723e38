#pragma once

#include <string>

#include "abuse/CollectionSteps.h"
#include "abuse/PlainGrid.h"
#include "host/Form.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace tolvan {

// A grid on a form, driven as a host drives it, beside the plain model of what its collections should hold.
class GridAgainstModel {
public:
    GridAgainstModel();
    ~GridAgainstModel();

    const plain::Grid& Model() const { return m_Model; }
    // Carries the step out on both, and tells the first difference in what they answer or report.
    std::string Apply(const Step& step);
    // Compares what the grid holds with the model: all of it, or some places of a large grid.
    std::string Compare(bool whole);

private:
    void Differ(bool same, const std::string& what);
    void Expect(std::wstring report) { m_Reports.push_back(std::move(report)); }
    Variant ToVariant(const Arg& arg) const;

    void AddProperty(const Step& step);
    void RemoveProperty(const Arg& index);
    void FindProperty(const Arg& index, bool exists);
    void ClearProperties();
    void AddCategory(const Step& step);
    void RemoveCategory(const Arg& index);
    void ClearCategories();
    void AddMember(plain::MemberList& list, const Step& step);
    void RemoveMember(plain::MemberList& list, const Arg& index);
    void FindMember(const plain::MemberList& list, const Arg& index);
    void WalkMembers(const plain::MemberList& list);
    void SetCategory(plain::Property& property, const Arg& value);
    void SetOrder(const Step& step);
    void CompareRows();
    void ReadBack(const wchar_t* save, const wchar_t* read);
    void Fill(const Step& step);
    void FillMembers(plain::MemberList& list, const Step& step);
    void Forget();
    void TakeObjects();

    plain::Grid m_Model;
    ComPtr<host::Form> m_Form = Make<host::Form>(L"Collections", 320, 240);
    ComPtr<host::Site> m_Site;
    Scripted m_Grid, m_Properties, m_Categories;
    TempFolder m_Folder;
    std::vector<std::wstring> m_Reports;  // Expected of the step.
    std::string m_Difference;
    unsigned m_Sample = 0;  // Picks the places that a partial comparison looks at.
};

}  // namespace tolvan
