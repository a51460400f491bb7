/*
 * Exercises the version check from its two pure steps up to the whole run. Page parsing and
 * comparison are called directly on short texts. The run reads its switch and address from the
 * shell state, fetches from a local server, and is judged by the recorded prompts and the server's
 * request count.
 */
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include "shell/shell_state.h"
#include "support/local_http_server.h"
#include "support/test_env.h"

class VersionCheckTest : public ZormTest {};

TEST_F(VersionCheckTest, PageParsingAndComparison) {
    EXPECT_EQ(parse_version_page("name=x\r\nversion=2.7 - Build 1\r\n"),
              std::optional<QString>("2.7 - Build 1"));
    EXPECT_EQ(parse_version_page("garbage"), std::nullopt);
    EXPECT_EQ(parse_version_page("version=\r\n"), std::nullopt);
    EXPECT_TRUE(is_newer_version("2.7 - Build 1", "2.6 - Build 1"));
    // With equal numbers the build decides; further down, Build 9 of 2.5 still loses to Build 1 of
    // 2.6.
    EXPECT_TRUE(is_newer_version("2.6 - Build 2", "2.6 - Build 1"));
    EXPECT_TRUE(is_newer_version("3.0 - Build 0", "2.6 - Build 1"));
    EXPECT_FALSE(is_newer_version("2.6 - Build 1", "2.6 - Build 1"));
    EXPECT_FALSE(is_newer_version("2.5 - Build 9", "2.6 - Build 1"));
    EXPECT_FALSE(is_newer_version("two point seven", "2.6 - Build 1"));
}

TEST_F(VersionCheckTest, OneMessageForANewerVersionAndSilenceOtherwise) {
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    server.set_reply("/new", {200, "version=2.7 - Build 1\r\n"});
    server.set_reply("/same", {200, "version=2.6 - Build 1\r\n"});
    server.set_reply("/bad", {200, "<html>nothing</html>"});
    server.set_reply("/slow", {200, "", "text/plain", true});
    ShellState& s = shell();
    s.update_check = "1";

    struct Case {
        const char* path;
        int messages;
    } cases[] = {{"/new", 1}, {"/same", 0}, {"/bad", 0}, {"/missing", 0}, {"/slow", 0}};
    // "/missing" was given no reply above, and it must stay as quiet as a bad page.
    for (const auto& c : cases) {
        prompts.clear();
        s.version_url = server.url(c.path).toString();
        check_for_new_version(s);
        EXPECT_EQ(prompts.messages().size(), c.messages) << c.path;
    }
    prompts.clear();
    s.version_url = server.url("/new").toString();
    check_for_new_version(s);
    EXPECT_EQ(prompts.messages(), QStringList{"A new version is available: 2.7 - Build 1"});

    // Off, no address, or plain http to another host: nothing is asked for.
    const qsizetype asked = server.requests().size();
    s.update_check = "0";
    check_for_new_version(s);
    s.update_check = "1";
    s.version_url = "http://example.invalid/version.txt";
    check_for_new_version(s);
    s.version_url.clear();
    check_for_new_version(s);
    // Requests are counted because silence alone would not tell a skipped fetch from one that
    // failed quietly.
    EXPECT_EQ(server.requests().size(), asked);
}
