// Checks each .glb named on the command line with the Khronos validator; fails on any error.
const fs = require("fs");
const validator = require("gltf-validator");

const kErrorSeverity = 0;

async function main() {
  for (const path of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)));
    const errors = report.issues.messages.filter((message) => message.severity === kErrorSeverity);
    for (const error of errors.slice(0, 10)) {
      console.error(`${path}: ${error.pointer ?? ""} ${error.message}`);
      process.exitCode = 1;
    }
  }
}

main();
