export function writeHelp() {}
