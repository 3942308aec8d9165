#include "engine/core/App.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        engine::AppConfig config;
        config.headless = true;
        engine::App app(config);
        app.Frame(0.016f);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
