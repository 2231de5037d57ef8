#include "Views/Panels/FileReveal.h"

#include "support/Gtkmm.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
// Standard output sent into a pipe while it lives, to read what has reached it so far.
class CapturedOutput {
public:
    CapturedOutput() {
        std::fflush(stdout);
        EXPECT_EQ(pipe(m_pipe), 0);
        fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_pipe[1], STDOUT_FILENO);
    }
    ~CapturedOutput() {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        close(m_pipe[0]);
        close(m_pipe[1]);
    }
    // What has been written to the pipe, without flushing anything.
    std::string arrived() {
        char buffer[4096];
        ssize_t read = ::read(m_pipe[0], buffer, sizeof buffer);
        if (read > 0)
            m_text.append(buffer, static_cast<std::size_t>(read));
        return m_text;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
    std::string m_text;
};

// A folder that nothing can open is reported on standard output at once, not when the process
// ends and its output is flushed.
TEST(FileRevealTest, AFolderNothingCanOpenIsReportedAtOnce) {
    GtkmmStarted started;
    std::string line;
    {
        CapturedOutput output;
        FileReveal::openFolder("mivo-no-such-scheme:///Downloads");
        line = output.arrived();
    }
    EXPECT_NE(line.find("could not open mivo-no-such-scheme:///Downloads"), std::string::npos) << line;
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
}
} // namespace
