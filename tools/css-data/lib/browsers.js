export function writeBrowsers() { return ''; }
