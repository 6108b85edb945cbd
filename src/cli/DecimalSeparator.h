#pragma once
// The decimal separator of the environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), as the
// desktop program takes the user's. "." when the locale is unknown or its separator is not one byte.
// The program's own locale is left as it was.
char EnvironmentDecimalSeparator();
