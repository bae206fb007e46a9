// How a question's history is found again: its bank's canonical path and its
// record's content hash.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "history/bank_identity.h"
#include "history/record_hash.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct HashCase {
  const char* name;
  const char* bytes;
  uint64_t expected;
  friend void PrintTo(const HashCase& c, std::ostream* os) { *os << c.name; }
};

class RecordHash : public testing::TestWithParam<HashCase> {};

// Published FNV-1a 64 values: the hash must stay the same from build to build,
// or every stored history would read as unseen.
TEST_P(RecordHash, IsFnv1a64) {
  const auto* data = reinterpret_cast<const unsigned char*>(GetParam().bytes);
  EXPECT_EQ(vkhistory::record_hash({data, std::strlen(GetParam().bytes)}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordHash,
                         testing::Values(HashCase{"Empty", "", 0xcbf29ce484222325ULL},
                                         HashCase{"OneByte", "a", 0xaf63dc4c8601ec8cULL},
                                         HashCase{"Word", "foobar", 0x85944171f73967e8ULL}),
                         [](const testing::TestParamInfo<HashCase>& test) {
                           return test.param.name;
                         });

TEST(RecordHashOfARecord, ChangesWithAnyByteOfIt) {
  unsigned char record[vkhistory::kHashedRecordSize] = {};
  const uint64_t blank = vkhistory::record_hash(record);
  EXPECT_EQ(blank, vkhistory::record_hash(std::span<const unsigned char>(record)));
  for (const std::size_t at : {std::size_t{0}, std::size_t{1500}, sizeof record - 1}) {
    record[at] = 1;
    EXPECT_NE(vkhistory::record_hash(record), blank) << "byte " << at;
    record[at] = 0;
  }
}

struct IdentityCase {
  const char* name;
  const char* reached_as;  // relative to the work directory, which holds data/vekdata
  const char* identity;    // relative to the work directory's canonical path
  friend void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }
};

class BankIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(BankIdentity, IsTheCanonicalPath) {
  vktest::ScopedTempDir dir;
  fs::create_directories("data/sub");
  std::ofstream("data/vekdata") << "bank";
  fs::create_symlink("data/vekdata", "link");
  fs::create_directory_symlink("data", "folder_link");
  const fs::path root = fs::canonical(dir.path());
  EXPECT_EQ(vkhistory::bank_identity(GetParam().reached_as), (root / GetParam().identity).string());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankIdentity,
    testing::Values(IdentityCase{"Relative", "data/vekdata", "data/vekdata"},
                    IdentityCase{"DotsInThePath", "./data/sub/../vekdata", "data/vekdata"},
                    IdentityCase{"ThroughAFileLink", "link", "data/vekdata"},
                    IdentityCase{"ThroughAFolderLink", "folder_link/vekdata", "data/vekdata"},
                    // Not there (yet): as canonical as the existing part allows.
                    IdentityCase{"Missing", "folder_link/sub/../none", "data/none"},
                    IdentityCase{"MissingInTheWorkFolder", "none", "none"}),
    vktest::CaseName());

}  // namespace
