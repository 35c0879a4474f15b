#pragma once

// What the current user may not do on the current screen.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the rights from the database (each flag is set exactly when its column is 1).
Direitos LeDireitos();
