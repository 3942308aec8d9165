#pragma once
// Placeholder until the client lands.
namespace engine {
class HttpClient {
public:
    void Poll() {}
};
}  // namespace engine
