namespace ladle {

/// The version shown on the title screen.
const char* Version() {
    return "0.1.0";
}

}  // namespace ladle
