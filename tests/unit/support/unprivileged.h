// A test body run as an unprivileged user, so that file modes bind it even
// when the suite runs as root (root reads and writes every file). As root the
// body runs in a forked child that has dropped to nobody (uid and gid 65534,
// no supplementary groups), and whatever the child's assertions report shows
// in the test as its own failures or skip. As anyone else the body simply
// runs.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace vktest {

inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// `dir` and everything in it are handed to that user first: the body works
// there, and a temporary directory made by root would shut it out. The
// body's effects on memory stay in the child; its files are what remains.
void as_unprivileged_user(const std::filesystem::path& dir, const std::function<void()>& body);

}  // namespace vktest
