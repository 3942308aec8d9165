#include "engine/core/App.h"

int main() {
    engine::AppConfig config;
    config.headless = true;
    engine::App app(config);
    app.Frame(0.016f);
    return 0;
}
