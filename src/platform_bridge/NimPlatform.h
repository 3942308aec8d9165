#pragma once
// The phone's platform layer as the bridge sees it: static methods called by name, and messages that come back
// later, each naming a public method of NimSDK and carrying one text. A phone build puts its native glue behind
// this; the desktop has the local stand-in (AndroidStandIn) or nothing.

#include <string>
#include <utility>
#include <vector>

namespace ladle {

class NimPlatform {
public:
    struct Message {
        std::string method;
        std::string text;
    };

    virtual ~NimPlatform() = default;

    /// Calls a static method with its arguments as texts; answers its return value as a text ("true" or
    /// "false" for booleans, a number in decimal), or the empty text when it returns nothing.
    virtual std::string Call(const std::string& method, const std::vector<std::string>& args) = 0;
    /// The messages due by `realtime` seconds, each once, in the order they were sent.
    virtual std::vector<Message> TakeMessages(double realtime) = 0;
};

}  // namespace ladle
