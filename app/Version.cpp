// The version the application reports about itself.
extern const char* const kQuorvantVersion = "1.0";
