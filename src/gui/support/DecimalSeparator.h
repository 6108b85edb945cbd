#pragma once
// The user's decimal separator, for numbers shown in messages.
char DecimalSeparator();
