#include <gtest/gtest.h>

#include <string>

namespace {

// Every parameter of every case table prints as something a reader can take in at a glance: gtest falls
// back to the raw bytes ("40-byte object <2B-45 ...>") for a case it cannot print.
TEST(CaseTables, EveryParameterPrintsReadably) {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.value_param() == nullptr) continue;
            const std::string param = test.value_param();
            EXPECT_EQ(param.find("-byte object <"), std::string::npos)
                << suite.name() << "." << test.name() << " prints " << param.substr(0, 60);
        }
    }
}

}  // namespace
