// Placeholder until the formatters land.
