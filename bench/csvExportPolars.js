// Writes the CSV benchmark's table with polars: a sweep column of
// row * 1e-9 and `curves` columns of (row % 1000) * 1.25e-3 * (curve + 1)
// - 0.5 * curve over `rows` rows, the same doubles the benchmark exports.
// Arguments: rows, curves, the file, and "shortest" (polars' own texts) or
// the digits after the point of scientific texts. Prints the milliseconds
// of the write call alone.
const pl = require('nodejs-polars');

const [rows, curves] = [Number(process.argv[2]), Number(process.argv[3])];
const file = process.argv[4];
const form = process.argv[5];
const columns = {time: Float64Array.from({length: rows}, (_, row) => row * 1e-9)};
for (let curve = 0; curve < curves; ++curve) {
  const values = new Float64Array(rows);
  for (let row = 0; row < rows; ++row) values[row] = (row % 1000) * 1.25e-3 * (curve + 1) - 0.5 * curve;
  columns['v' + curve] = values;
}
const table = pl.DataFrame(columns);
const options = form === 'shortest' ? {} : {floatScientific: true, floatPrecision: Number(form)};
const start = process.hrtime.bigint();
table.writeCSV(file, options);
console.log(Number(process.hrtime.bigint() - start) / 1e6);
