-- The cheque module's own tables and its columns of CADCLI.
-- Run after suite.sql, on a WIN1252 database in dialect 3.

-- Cheque settings of the customer, one character each:
-- CHEQUE_COPIA 'S' copy always, 'P' ask; CHEQUE_SALVA 'S' or 'P' records
-- printed cheques; CHEQUE_DADOS 'S' makes account, agency and number mandatory.
ALTER TABLE CADCLI
    ADD CHEQUE_COPIA VARCHAR(1),
    ADD CHEQUE_SALVA VARCHAR(1),
    ADD CHEQUE_DADOS VARCHAR(1);

-- Banks whose cheques the entity prints.
CREATE TABLE BANCOS (
    BANCO    VARCHAR(3) NOT NULL,
    SIGLA    VARCHAR(14),
    NOME     VARCHAR(40),
    DTINIC   TIMESTAMP,
    CONVENIO INTEGER,
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

-- Page layout of a bank's cheque, in millimetres from the top and left edges.
-- Pairs 1..7: amount, amount in words, payee, city, day, month, year.
-- NULL page values read as 69, 176 and 5. No key to BANCOS: enabling a new
-- bank stores its layout before the bank row itself is saved.
CREATE TABLE LAYOUT_CHEQUE (
    BANCO          VARCHAR(3) NOT NULL,
    NOME           VARCHAR(30),
    TOP1           DOUBLE PRECISION,
    LEFT1          DOUBLE PRECISION,
    TOP2           DOUBLE PRECISION,
    LEFT2          DOUBLE PRECISION,
    TOP3           DOUBLE PRECISION,
    LEFT3          DOUBLE PRECISION,
    TOP4           DOUBLE PRECISION,
    LEFT4          DOUBLE PRECISION,
    TOP5           DOUBLE PRECISION,
    LEFT5          DOUBLE PRECISION,
    TOP6           DOUBLE PRECISION,
    LEFT6          DOUBLE PRECISION,
    TOP7           DOUBLE PRECISION,
    LEFT7          DOUBLE PRECISION,
    PAGEH          DOUBLE PRECISION,
    PAGEW          DOUBLE PRECISION,
    ESPACAOEXTENSO DOUBLE PRECISION,
    CONSTRAINT PK_LAYOUT_CHEQUE PRIMARY KEY (BANCO)
);

-- Matrix-printer layout of a bank's cheque: print area in lines and columns,
-- LPP 'Seis' or 'Oito' lines per inch, then (line, column) of each item:
-- A is the line, B the column, both counted from 1.
CREATE TABLE CHEQUE_PERSONALIZADO (
    BANCO   VARCHAR(3) NOT NULL,
    QTDL    INTEGER,
    QTDC    INTEGER,
    LPP     VARCHAR(15),
    VLA     INTEGER,
    VLB     INTEGER,
    VL1A    INTEGER,
    VL1B    INTEGER,
    VL2A    INTEGER,
    VL2B    INTEGER,
    FAVORA  INTEGER,
    FAVORB  INTEGER,
    CIDADEA INTEGER,
    CIDADEB INTEGER,
    DIAA    INTEGER,
    DIAB    INTEGER,
    MESA    INTEGER,
    MESB    INTEGER,
    ANOA    INTEGER,
    ANOB    INTEGER,
    DATAA   INTEGER,
    DATAB   INTEGER,
    CONSTRAINT PK_CHEQUE_PERSONALIZADO PRIMARY KEY (BANCO),
    CONSTRAINT FK_CHEQUE_PERSONALIZADO_BANCOS FOREIGN KEY (BANCO) REFERENCES BANCOS (BANCO)
);

-- Register of printed cheques. NUMERO comes from GEN_CHEQUES, taken by the
-- program when it saves the row (no trigger), so it knows the number it sent.
-- EXCLUIDO is NULL for a live row and 'S' once deleted on the register screen.
-- REF_TIPO 'E' commitment, 'O' payment order, 'T' transfer, 'R' revenue refund.
CREATE SEQUENCE GEN_CHEQUES;

CREATE TABLE CHEQUE_CONTROLE (
    NUMERO         INTEGER NOT NULL,
    BANCO          VARCHAR(10),
    AGENCIA        VARCHAR(30),
    CONTA          VARCHAR(30),
    CHEQUE         VARCHAR(30),
    VALOR          DOUBLE PRECISION,
    FAVORECIDO     VARCHAR(80),
    EMPRESA        INTEGER,
    IMPRESSORA     VARCHAR(30),
    DATA           DATE,
    FAVORECIDOORIG VARCHAR(80),
    CONTA_COMPLETA VARCHAR(60),
    EXTENSO_LINHA1 VARCHAR(250),
    EXTENSO_LINHA2 VARCHAR(250),
    CIDADE         VARCHAR(120),
    DIA            VARCHAR(2),
    MES            VARCHAR(30),
    ANO            VARCHAR(4),
    HISTORICO      BLOB SUB_TYPE TEXT,
    REFERENCIA     VARCHAR(60),
    CFPRO          VARCHAR(30),
    CATEC          VARCHAR(30),
    CODLO          VARCHAR(30),
    REF_TIPO       VARCHAR(1),
    REF_CHAVE1     VARCHAR(30),
    REF_CHAVE2     VARCHAR(30),
    EXCLUIDO       VARCHAR(1),
    CONSTRAINT PK_CHEQUE_CONTROLE PRIMARY KEY (NUMERO)
);

-- Duplicate check before printing (bank, agency, account and cheque number
-- compared in capitals). The cheque number is the most selective of the
-- four; the query must repeat the indexed expression exactly:
--   WHERE UPPER(CHEQUE) = UPPER(?) AND UPPER(BANCO) = UPPER(?)
--     AND UPPER(AGENCIA) = UPPER(?) AND UPPER(CONTA) = UPPER(?)
CREATE INDEX IDX_CHEQUE_CONTROLE_CHEQUE ON CHEQUE_CONTROLE
    COMPUTED BY (UPPER(CHEQUE));

-- Earlier cheque of the same document:
--   WHERE EMPRESA = ? AND REF_TIPO = ? AND REF_CHAVE1 = ? [AND REF_CHAVE2 = ?]
CREATE INDEX IDX_CHEQUE_CONTROLE_REFERENCIA ON CHEQUE_CONTROLE
    (EMPRESA, REF_TIPO, REF_CHAVE1);

-- Register screen's recording-date period:
--   WHERE DATA BETWEEN ? AND ?
CREATE INDEX IDX_CHEQUE_CONTROLE_DATA ON CHEQUE_CONTROLE (DATA);

-- Stored report templates. A report is identified by (FORMULARIO, COMPONENTE);
-- PASTA is always 0 here. MODIFICADO is a date and time as a day count from
-- 30/12/1899 with the time as the fraction, the suite's format for this table.
-- PADRAO 'S' marks the default template of its report; CHAVE_KORVANE set marks
-- a template supplied with the suite, which may only be copied.
CREATE SEQUENCE GEN_RB_RELATORIOS;

CREATE TABLE RB_RELATORIOS (
    PASTA         INTEGER NOT NULL,
    CODIGO        INTEGER NOT NULL,
    NOME          VARCHAR(60) NOT NULL,
    TAMANHO       INTEGER,
    TIPO          INTEGER NOT NULL,
    MODIFICADO    DOUBLE PRECISION,
    EXCLUIDO      DOUBLE PRECISION,
    LAYOUT        BLOB SUB_TYPE BINARY,
    FORMULARIO    VARCHAR(100),
    PADRAO        VARCHAR(1),
    COMPONENTE    VARCHAR(100),
    CHAVE_KORVANE INTEGER,
    CONSTRAINT PK_RB_RELATORIOS PRIMARY KEY (PASTA, CODIGO)
);

-- Templates of one report:
--   WHERE PASTA = 0 AND FORMULARIO = ? AND COMPONENTE = ?
CREATE INDEX IDX_RB_RELATORIOS_REPORT ON RB_RELATORIOS (FORMULARIO, COMPONENTE);

-- New templates arrive with CODIGO 0; the database numbers them. Read the
-- number back with INSERT ... RETURNING CODIGO.
SET TERM ^ ;
CREATE TRIGGER RB_RELATORIOS_BI FOR RB_RELATORIOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_RB_RELATORIOS;
END^
SET TERM ; ^

COMMIT;

-- Register screen's cheque-date period. The date written on the cheque is kept
-- as DIA, the month's name in MES and ANO; the key below is its sortable text
-- "yyyymmdd", NULL when MES is not a month name (such a row is in no period).
-- The query must repeat the indexed expression exactly:
--   WHERE <expression> BETWEEN ? AND ?
CREATE INDEX IDX_CHEQUE_CONTROLE_DATACHEQUE ON CHEQUE_CONTROLE COMPUTED BY (
    ANO || CASE LOWER(MES)
        WHEN 'janeiro' THEN '01' WHEN 'fevereiro' THEN '02' WHEN 'marco' THEN '03'
        WHEN 'março' THEN '03' WHEN 'abril' THEN '04' WHEN 'maio' THEN '05'
        WHEN 'junho' THEN '06' WHEN 'julho' THEN '07' WHEN 'agosto' THEN '08'
        WHEN 'setembro' THEN '09' WHEN 'outubro' THEN '10' WHEN 'novembro' THEN '11'
        WHEN 'dezembro' THEN '12' END || LPAD(DIA, 2, '0'));

-- Register screen's exact account filter:
--   WHERE CONTA = ?
CREATE INDEX IDX_CHEQUE_CONTROLE_CONTA ON CHEQUE_CONTROLE (CONTA);

COMMIT;

-- One row per cheque ever recorded (bank, agency, account and number in capitals,
-- empty for null), taken by the station recording it before it looks for the cheque
-- in CHEQUE_CONTROLE: two stations recording the same cheque at once are served one
-- after the other, and the second finds the first one's row. CHEQUE_CONTROLE keeps no
-- unique key of its own, so a register holding duplicates from before stays valid.
CREATE TABLE CHEQUE_CONTROLE_CHAVE (
    CHEQUE  VARCHAR(30) NOT NULL,
    BANCO   VARCHAR(10) NOT NULL,
    AGENCIA VARCHAR(30) NOT NULL,
    CONTA   VARCHAR(30) NOT NULL,
    CONSTRAINT PK_CHEQUE_CONTROLE_CHAVE PRIMARY KEY (CHEQUE, BANCO, AGENCIA, CONTA)
);

COMMIT;
