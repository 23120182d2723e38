/*
 * Runs the tests with a report collector standing in as the error handler, and fails each test
 * that leaves reports untaken.
 */
#include <gtest/gtest.h>

#include "reports/basError.h"
#include "support/FakeComponent.h"
#include "support/Reports.h"

namespace tolvan {
namespace {

class UnexpectedReports final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        bSilentError = false;
        EXPECT_EQ(TakeReports(), Texts{}) << "unexpected error reports";
    }
};

int RunTests() {
    // Lives as long as this function, so it is gone again before main calls OleUninitialize.
    const FakeComponent handler(L"TolvanErrorHandler.ErrorHandler", MakeReportCollector().Get());
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedReports);
    return RUN_ALL_TESTS();
}

}  // namespace
}  // namespace tolvan

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    OleInitialize(nullptr);
    const int result = tolvan::RunTests();
    OleUninitialize();
    return result;
}
