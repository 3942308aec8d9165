#pragma once
// The native command host of iOS as VexHost sees it: a numbered command with a JSON body, answered at once by a
// text. No host is linked into the desktop game; tests connect one.

#include <string>

namespace ladle {

class IosHost {
public:
    virtual ~IosHost() = default;
    virtual std::string Invoke(int commandId, const std::string& body) = 0;
};

}  // namespace ladle
