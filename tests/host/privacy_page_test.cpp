// The privacy agreement opens only as a web page, whatever address the host sends.
#include "host/BrowserOpener.h"
#include "host/WebAddress.h"
#include "host_fixture.h"

namespace sk {
namespace {

// An address passes with an http or https scheme in either letter case, two slashes and a host
// right after them. A space or line break spoils it wherever it stands, even in front of an
// otherwise good address.
TEST(WebAddress, OnlyHttpAndHttpsPagesWithAHostPass) {
    struct Case {
        const char* address;
        bool web;
    };
    const Case cases[] = {
        {"https://stallkeeper.example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"https://example.org:8443/p", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"https:/example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://@example.org", false},
        {"", false},
        {"example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_web_address(c.address), c.web) << '"' << c.address << '"';
}

TEST(BrowserOpener, RefusesWhatIsNotAWebPageWithoutStartingAnything) {
    EXPECT_FALSE(open_in_browser("file:///etc/passwd"));
    EXPECT_FALSE(open_in_browser("javascript:alert(1)"));
    // This one has a proper scheme and host, but like the "/a b" row above it contains spaces.
    EXPECT_FALSE(open_in_browser("https://example.org/; rm -rf ~"));
}

class PrivacyPage : public test::HostTest {};

TEST_F(PrivacyPage, OpensTheDefaultThenWhatTheHostNames) {
    AdMander& bridge = make_bridge();
    // PA opens whatever address is held at the moment of the call, so the default comes first and
    // the delivered one takes over after a frame.
    bridge.PA();
    host->deliver("PAChangeCallBack", "https://host.example.org/agreement");
    frames(1);
    EXPECT_EQ(AdMander::PAURL, "https://host.example.org/agreement");
    bridge.PA();
    EXPECT_EQ(opened, (std::vector<std::string>{kDefaultPrivacyUrl, "https://host.example.org/agreement"}));
}

// The bad address does replace the stored one; the refusal comes when PA is called. Had the
// default been kept, PA would have opened it and the list would not be empty. An empty address is
// refused too and does not fall back to the default.
TEST_F(PrivacyPage, AnAddressThatIsNotAWebPageIsRefused) {
    AdMander& bridge = make_bridge();
    for (const char* bad : {"javascript:alert(document.cookie)", "file:///home/player/.ssh/id_rsa", ""}) {
        host->deliver("PAChangeCallBack", bad);
        frames(1);
        // Cleared after the delivery, so the message found below must come from PA itself.
        logs.clear();
        bridge.PA();
        EXPECT_TRUE(logs.has("隐私协议地址无效")) << bad;
    }
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace sk
