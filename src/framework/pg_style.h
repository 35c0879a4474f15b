#pragma once

// Whether a lookup dialog shows its search bar.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };
